// The grid's program left on its own script element, for the page that asked for it (web/page/latepart.js), as the page's other parts are.
document.currentScript.zefropart = { createZefroGrid: createZefroGrid };
