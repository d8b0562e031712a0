// A PNG read back to its pixels, for the tests of the chart's picture: 8-bit RGB or RGBA, not interlaced, as a canvas writes it.
import { inflateSync } from "node:zlib";

const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// Each filtered byte restored from the one to its left, above, and above left.
function paeth(left, above, corner) {
    const p = left + above - corner;
    const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - above), Math.abs(p - corner)];
    return pa <= pb && pa <= pc ? left : pb <= pc ? above : corner;
}

// { width, height, pixels }: pixels as RGBA, four bytes a pixel, row by row.
export function readpng(bytes) {
    const data = Buffer.from(bytes);
    if (!signature.every((byte, i) => data[i] === byte)) {
        throw new Error("not a PNG");
    }
    let header = null;
    const compressed = [];
    for (let at = 8; at < data.length; ) {
        const length = data.readUInt32BE(at);
        const type = data.toString("latin1", at + 4, at + 8);
        const body = data.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
        } else if (type === "IDAT") {
            compressed.push(body);
        }
        at += 12 + length;
    }
    const channels = { 2: 3, 6: 4 }[header.colour];
    if (header.depth !== 8 || channels === undefined || header.interlace !== 0) {
        throw new Error(`a PNG this reader does not take: ${JSON.stringify(header)}`);
    }
    const { width, height } = header;
    const raw = inflateSync(Buffer.concat(compressed));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? rows[y * stride + x - channels] : 0;
            const above = y > 0 ? rows[(y - 1) * stride + x] : 0;
            const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
            const predicted = [0, left, above, (left + above) >> 1, paeth(left, above, corner)][filter];
            rows[y * stride + x] = (line[x] + predicted) & 0xff;
        }
    }
    const pixels = Buffer.alloc(width * height * 4);
    for (let i = 0; i < width * height; ++i) {
        rows.copy(pixels, i * 4, i * channels, i * channels + 3);
        pixels[i * 4 + 3] = channels === 4 ? rows[i * channels + 3] : 255;
    }
    return { width, height, pixels };
}
