// A document small enough to run the log's own code (console/logview.js) in node when the site is built: the elements, text and attributes that code uses, and their markup as a browser serialises innerHTML.
// Only what the log and its announcer call is here; anything else throws, so
// a change to the log that needs more fails the build rather than passing
// unseen. The browser tests hold the markup made here against the markup the
// live page draws.

const escapetext = (text) => text.replace(/&/g, "&amp;").replace(/\u00a0/g, "&nbsp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const escapeattribute = (text) => text.replace(/&/g, "&amp;").replace(/\u00a0/g, "&nbsp;").replace(/"/g, "&quot;");
const dataname = (key) => "data-" + key.replace(/[A-Z]/g, (c) => "-" + c.toLowerCase());

class TextNode {
    constructor(text) {
        this.nodeType = 3;
        this.parentNode = null;
        this.data = text;
    }

    get textContent() {
        return this.data;
    }

    get markup() {
        return escapetext(this.data);
    }
}

class Element {
    constructor(document, tag) {
        this.nodeType = 1;
        this.ownerDocument = document;
        this.tagName = tag.toUpperCase();
        this.parentNode = null;
        this.childNodes = [];
        this.attributes = new Map(); // in the order first set, as a browser keeps them
        const element = this;
        this.classList = {
            contains: (name) => element.classes().includes(name),
            add: (name) => element.classList.contains(name) || element.setAttribute("class", [...element.classes(), name].join(" ")),
        };
        this.dataset = new Proxy(
            {},
            {
                get: (target, key) => (typeof key === "string" ? element.getAttribute(dataname(key)) ?? undefined : undefined),
                set: (target, key, value) => {
                    element.setAttribute(dataname(key), String(value));
                    return true;
                },
            }
        );
        // Custom properties alone, as the log sets them.
        this.style = {
            properties: new Map(),
            getPropertyValue: (name) => element.style.properties.get(name) ?? "",
            setProperty: (name, value) => {
                element.style.properties.set(name, value);
                element.setAttribute("style", [...element.style.properties].map(([key, each]) => `${key}: ${each};`).join(" "));
            },
        };
    }

    classes() {
        return (this.getAttribute("class") ?? "").split(" ").filter((name) => name !== "");
    }

    get className() {
        return this.getAttribute("class") ?? "";
    }

    set className(value) {
        this.setAttribute("class", value);
    }

    get id() {
        return this.getAttribute("id") ?? "";
    }

    getAttribute(name) {
        return this.attributes.get(name) ?? null;
    }

    removeAttribute(name) {
        this.attributes.delete(name);
    }

    setAttribute(name, value) {
        this.attributes.set(name, String(value));
    }

    addEventListener() {}

    get children() {
        return this.childNodes.filter((node) => node instanceof Element);
    }

    get childElementCount() {
        return this.children.length;
    }

    get firstElementChild() {
        return this.children[0] ?? null;
    }

    get lastChild() {
        return this.childNodes.at(-1) ?? null;
    }

    get lastElementChild() {
        return this.children.at(-1) ?? null;
    }

    get parentElement() {
        return this.parentNode instanceof Element ? this.parentNode : null;
    }

    get previousElementSibling() {
        const siblings = this.parentNode?.children ?? [];
        return siblings[siblings.indexOf(this) - 1] ?? null;
    }

    // Every element within, in document order: "*" alone.
    querySelectorAll(selector) {
        if (selector !== "*") {
            throw new Error(`smalldocument: querySelectorAll("${selector}") is not supported`);
        }
        return this.children.flatMap((child) => [child, ...child.querySelectorAll("*")]);
    }

    closest(selector) {
        const name = /^\.([\w-]+)$/.exec(selector)?.[1];
        if (name === undefined) {
            throw new Error(`smalldocument: closest("${selector}") is not supported`);
        }
        for (let at = this; at instanceof Element; at = at.parentNode) {
            if (at.classList.contains(name)) {
                return at;
            }
        }
        return null;
    }

    // Nodes or strings put among the children at `index` (at the end by
    // default), each taken first from wherever it was.
    insert(items, index = null) {
        const nodes = items.map((item) => (typeof item === "string" ? new TextNode(item) : item));
        nodes.forEach((node) => node.parentNode?.removeChild(node));
        this.childNodes.splice(index ?? this.childNodes.length, 0, ...nodes);
        nodes.forEach((node) => (node.parentNode = this));
    }

    removeChild(node) {
        this.childNodes.splice(this.childNodes.indexOf(node), 1);
        node.parentNode = null;
    }

    append(...items) {
        this.insert(items);
    }

    before(...items) {
        const parent = this.parentNode;
        items.forEach((item) => item.parentNode?.removeChild?.(item));
        parent.insert(items, parent.childNodes.indexOf(this));
    }

    remove() {
        this.parentNode?.removeChild(this);
    }

    replaceChildren(...items) {
        this.childNodes.forEach((node) => (node.parentNode = null));
        this.childNodes = [];
        this.insert(items);
    }

    get textContent() {
        return this.childNodes.map((node) => node.textContent).join("");
    }

    set textContent(text) {
        this.replaceChildren(...(text === "" ? [] : [String(text)]));
    }

    get innerHTML() {
        return this.childNodes.map((node) => node.markup).join("");
    }

    get markup() {
        const tag = this.tagName.toLowerCase();
        const attributes = [...this.attributes].map(([name, value]) => ` ${name}="${escapeattribute(value)}"`).join("");
        return `<${tag}${attributes}>${this.innerHTML}</${tag}>`;
    }
}

// A document holding the elements made through it; getElementById finds
// those given an id and put into another with one.
export class SmallDocument {
    constructor() {
        this.made = [];
    }

    createElement(tag) {
        const element = new Element(this, tag);
        this.made.push(element);
        return element;
    }

    getElementById(id) {
        return this.made.find((element) => element.id === id) ?? null;
    }
}

// The globals the log's code reaches for, in node, for as long as `work`
// runs: a document of this kind, and observers and frames that never fire.
export async function withsmalldocument(work) {
    const document = new SmallDocument();
    const saved = {};
    const globals = {
        document,
        ResizeObserver: class {
            observe() {}
        },
        requestAnimationFrame: () => 0,
    };
    for (const [name, value] of Object.entries(globals)) {
        saved[name] = Object.getOwnPropertyDescriptor(globalThis, name);
        globalThis[name] = value;
    }
    try {
        return await work(document);
    } finally {
        for (const [name, descriptor] of Object.entries(saved)) {
            if (descriptor) {
                Object.defineProperty(globalThis, name, descriptor);
            } else {
                delete globalThis[name];
            }
        }
    }
}
