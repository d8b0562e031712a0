// The page's height follows the visual viewport, so that the answer field stays above a phone's keyboard.
// Where the page is not resized when a phone's keyboard opens (Safari ignores
// interactive-widget=resizes-content), only the visual viewport shrinks: the
// page takes that height, so the log's last line and the field stay above the
// keyboard. Pinch zoom shrinks the visual viewport too, by its scale, and is
// no reason to shrink the page.
export function followvisualviewport(element) {
    const viewport = window.visualViewport;
    if (!viewport) {
        return;
    }
    const follow = () => element.style.setProperty("--visibleheight", viewport.height * viewport.scale + "px");
    follow();
    viewport.addEventListener("resize", follow);
}
