// The grid module's WebAssembly is inside its script: instantiated from there,
// never fetched (the page allows no fetch of a data: address).
Module['instantiateWasm'] = function (imports, receive) {
    WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(function (output) {
        receive(output['instance']);
    }, abort);
    return {};
};
