// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the core: it draws the steps the core lists, sends the
// browser's pointer, keys and timer ticks to the core, and does the core's
// errands (the clipboard, a download, a refusal box). It decides nothing.
"use strict";

const kLayoutWidth = 800;
const kLayoutHeight = 600;
const kTimerCount = 5;
const kFingerReachMillimetres = 4.5;
const kCssPixelsPerMillimetre = 96 / 25.4;

const canvas = document.getElementById("scene");
const context = canvas.getContext("2d");
const tip = document.getElementById("tip");
const message = document.getElementById("message");
const help = document.getElementById("help");
const helpText = help.querySelector("iframe");
const pictures = new Map();
let scene = { steps: [], tips: [], timers: [], help: [] };
let view = { scale: 1, left: 0, top: 0, ratio: 1 };
const timers = new Array(kTimerCount).fill(null).map(() => ({ interval: 0, id: 0 }));
let pendingCopy = null;
let running = false;
let pointerDown = false;

function picture(file) {
    let image = pictures.get(file);
    if (!image) {
        image = new Image();
        image.onload = () => paint();
        image.src = file;
        pictures.set(file, image);
    }
    return image.complete && image.naturalWidth > 0 ? image : null;
}

// A picture drawn once at the device's pixels for its place, then copied: an
// SVG drawn anew at every tick would cost a 4K screen most of its frame.
const bitmaps = new Map();
function drawPicture(file, x, y, w, h) {
    const image = picture(file);
    if (!image) {
        return;
    }
    const s = view.scale * view.ratio;
    const width = Math.max(1, Math.round(w * s));
    const height = Math.max(1, Math.round(h * s));
    const key = `${file} ${width} ${height}`;
    let bitmap = bitmaps.get(key);
    if (!bitmap) {
        bitmap = document.createElement("canvas");
        bitmap.width = width;
        bitmap.height = height;
        bitmap.getContext("2d").drawImage(image, 0, 0, width, height);
        bitmaps.set(key, bitmap);
    }
    context.drawImage(bitmap, x, y, w, h);
}

function measureText(text, font, wantHeight) {
    context.save();
    context.font = font;
    const metrics = context.measureText(text);
    context.restore();
    return wantHeight ? metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent : metrics.width;
}

// The layout scaled to fit the viewport, letterboxed, at the device's pixel ratio.
function fitViewport() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.min(width / kLayoutWidth, height / kLayoutHeight);
    view = { scale, ratio, left: (width - kLayoutWidth * scale) / 2, top: (height - kLayoutHeight * scale) / 2 };
    bitmaps.clear();
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    if (running) {
        Module.ccall("pimo_set_pixel_ratio", null, ["number"], [scale * ratio]);
        paint();
        followHelp();
    }
}

function toLayout(event) {
    return [(event.clientX - view.left) / view.scale, (event.clientY - view.top) / view.scale];
}

const painters = {
    fill(x, y, w, h, color) {
        context.fillStyle = color;
        context.fillRect(x, y, w, h);
    },
    box(x, y, w, h, back, border, file) {
        context.fillStyle = back;
        context.fillRect(x, y, w, h);
        if (file) {
            drawPicture(file, x, y, w, h);
        }
        if (border) {
            context.strokeStyle = "#000";
            context.lineWidth = 1;
            context.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
        }
    },
    clip(x, y, w, h) {
        context.save();
        context.beginPath();
        context.rect(x, y, w, h);
        context.clip();
    },
    unclip() {
        context.restore();
    },
    line(x1, y1, x2, y2, color) {
        context.strokeStyle = color;
        context.lineWidth = 1;
        context.beginPath();
        context.moveTo(x1, y1);
        context.lineTo(x2, y2);
        context.stroke();
    },
    // An arrow edged in white, so that it reads over the landscape.
    arrow(x1, y1, x2, y2, color, change) {
        const angle = Math.atan2(y2 - y1, x2 - x1);
        const head = 6;
        const draw = (style, width) => {
            context.strokeStyle = style;
            context.lineWidth = width;
            context.setLineDash(change ? [3, 2] : []);
            context.beginPath();
            context.moveTo(x1, y1);
            context.lineTo(x2, y2);
            context.stroke();
            context.setLineDash([]);
            context.beginPath();
            context.moveTo(x2 - head * Math.cos(angle - 0.4), y2 - head * Math.sin(angle - 0.4));
            context.lineTo(x2, y2);
            context.lineTo(x2 - head * Math.cos(angle + 0.4), y2 - head * Math.sin(angle + 0.4));
            context.stroke();
        };
        draw("#fff", 3);
        draw(color, 1.5);
        context.lineWidth = 1;
    },
    shape(circle, x, y, w, h, fill, border) {
        context.fillStyle = fill;
        context.strokeStyle = border;
        context.lineWidth = 1;
        context.beginPath();
        if (circle) {
            context.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
        } else {
            context.rect(x, y, w, h);
        }
        context.fill();
        context.stroke();
    },
    image(file, x, y, w, h) {
        drawPicture(file, x, y, w, h);
    },
    text(x, y, w, h, text, font, color, align, underline, transparent) {
        if (!transparent) {
            context.fillStyle = "#d4d0c8";
            context.fillRect(x, y, w, h);
        }
        context.font = font;
        context.fillStyle = color;
        context.textBaseline = "top";
        context.textAlign = ["left", "center", "right"][align];
        const at = [x, x + w / 2, x + w][align];
        text.split("\n").forEach((line, row) => {
            const metrics = context.measureText(line);
            const lineHeight = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
            context.fillText(line, at, y + row * lineHeight);
            if (underline) {
                const left = at - [0, metrics.width / 2, metrics.width][align];
                context.fillRect(left, y + row * lineHeight + metrics.fontBoundingBoxAscent + 1, metrics.width, 1);
            }
        });
        context.textAlign = "left";
    },
    button(x, y, w, h, caption, file, enabled, pressed) {
        context.fillStyle = pressed ? "#e8e6e1" : "#d4d0c8";
        context.fillRect(x, y, w, h);
        context.strokeStyle = pressed ? "#808080" : "#ffffff";
        context.beginPath();
        context.moveTo(x + 0.5, y + h - 0.5);
        context.lineTo(x + 0.5, y + 0.5);
        context.lineTo(x + w - 0.5, y + 0.5);
        context.stroke();
        context.strokeStyle = pressed ? "#ffffff" : "#808080";
        context.beginPath();
        context.moveTo(x + w - 0.5, y + 0.5);
        context.lineTo(x + w - 0.5, y + h - 0.5);
        context.lineTo(x + 0.5, y + h - 0.5);
        context.stroke();
        context.globalAlpha = enabled ? 1 : 0.35;
        if (file) {
            const side = Math.min(w, h) - 6;
            drawPicture(file, x + (w - side) / 2, y + (h - side) / 2, side, side);
        }
        if (caption) {
            context.font = '11px "Liberation Sans"';
            context.fillStyle = "#000";
            context.textAlign = "center";
            context.textBaseline = "middle";
            context.fillText(caption, x + w / 2, y + h / 2);
            context.textAlign = "left";
        }
        context.globalAlpha = 1;
    },
    slider(x, y, w, h, min, max, value, vertical) {
        context.fillStyle = "#e8e6e1";
        context.fillRect(x, y, w, h);
        const along = max > min ? (value - min) / (max - min) : 0;
        const thumb = vertical ? Math.min(w, h / 4) : Math.min(h, w / 4);
        context.fillStyle = "#d4d0c8";
        context.strokeStyle = "#808080";
        const tx = vertical ? x : x + along * (w - thumb);
        const ty = vertical ? y + along * (h - thumb) : y;
        const tw = vertical ? w : thumb;
        const th = vertical ? thumb : h;
        context.fillRect(tx, ty, tw, th);
        context.strokeRect(tx + 0.5, ty + 0.5, tw - 1, th - 1);
    },
    check(x, y, w, h, caption, checked, enabled) {
        const side = Math.min(h, 13);
        const top = y + (h - side) / 2;
        context.fillStyle = "#fff";
        context.fillRect(x, top, side, side);
        context.strokeStyle = "#808080";
        context.strokeRect(x + 0.5, top + 0.5, side - 1, side - 1);
        context.fillStyle = enabled ? "#000" : "#808080";
        if (checked) {
            context.fillText("✓", x + 2, top + side - 2);
        }
        context.font = '11px "Liberation Sans"';
        context.textBaseline = "middle";
        context.fillText(caption, x + side + 4, y + h / 2);
    },
    panel(x, y, w, h, file, text, font, bevel) {
        if (bevel) {
            context.strokeStyle = "#808080";
            context.strokeRect(x + 0.5, y + 1.5, w - 1, h - 3);
        }
        let left = x + 6;
        const image = file && picture(file);
        if (image) {
            const height = Math.min(image.naturalHeight, h - 4);
            const width = image.naturalWidth * height / image.naturalHeight;
            drawPicture(file, left, y + (h - height) / 2, width, height);
            left += width + 3;
        }
        context.font = font;
        context.fillStyle = "#000";
        context.textBaseline = "middle";
        context.fillText(text, left, y + h / 2);
    },
};

function paint() {
    if (!running) {
        return;
    }
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = "#000";
    context.fillRect(0, 0, canvas.width, canvas.height);
    const s = view.scale * view.ratio;
    context.setTransform(s, 0, 0, s, view.left * view.ratio, view.top * view.ratio);
    for (const [name, ...args] of scene.steps) {
        painters[name](...args);
    }
}

// The timers follow the core's: started, stopped or set to a new interval.
function followTimers() {
    scene.timers.forEach(([interval], binding) => {
        const timer = timers[binding];
        if (timer.interval === interval) {
            return;
        }
        clearInterval(timer.id);
        timer.interval = interval;
        timer.id = interval > 0 ? setInterval(() => call("pimo_tick", ["number"], [binding]), interval) : 0;
    });
}

// Every call into the core is followed by the scene it leaves.
function call(name, types = [], args = []) {
    if (!running) {
        return 0;
    }
    const result = Module.ccall(name, "number", types, args);
    scene = JSON.parse(Module.ccall("pimo_scene", "string", [], []));
    followTimers();
    paint();
    followHelp();
    if (Module.ccall("pimo_ended", "number", [], [])) {
        running = false;
        timers.forEach((timer) => clearInterval(timer.id));
        document.body.dataset.ended = "1";
    }
    document.body.dataset.frames = String(Number(document.body.dataset.frames || 0) + 1);
    return result;
}

// The help's text, the core's with its key list and figures, is written once, in
// a frame of its own so that its style sheet leaves the page's alone.
function writeHelpText() {
    const text = Module.ccall("pimo_help_text", "string", [], []);
    helpText.srcdoc = '<!DOCTYPE html><meta charset="utf-8"><link rel="stylesheet" href="fonts.css">' +
        '<link rel="stylesheet" href="aide.css"><style>body { margin: 12px; }</style>' + text;
    helpText.addEventListener("load", () => {
        helpText.contentWindow.addEventListener("keydown", onHelpKey);
        helpText.contentWindow.focus();
        document.body.dataset.helpWritten = "1";
    });
}

// The help window stands where the core places it and is shown exactly while the core shows it.
function followHelp() {
    const place = scene.help[0];
    if (!place) {
        if (!help.hidden) {
            help.hidden = true;
            window.focus();
        }
        return;
    }
    const [, x, y, w, h] = place;
    help.style.left = `${view.left + x * view.scale}px`;
    help.style.top = `${view.top + y * view.scale}px`;
    help.style.width = `${w}px`;
    help.style.height = `${h}px`;
    help.style.transform = `scale(${view.scale})`;
    if (help.hidden) {
        help.hidden = false;
        if (!helpText.srcdoc) {
            writeHelpText();
        } else {
            helpText.contentWindow.focus();
        }
    }
}

// The help keeps its reading keys for scrolling; Échap closes it and F1 toggles it.
function onHelpKey(event) {
    if (event.key === "Escape") {
        call("pimo_help_close");
        event.preventDefault();
    } else if (event.key === "F1") {
        onKey(event);
    }
}

function showTip(text, event) {
    if (!text) {
        tip.hidden = true;
        return;
    }
    tip.textContent = text;
    tip.style.left = `${event.clientX + 12}px`;
    tip.style.top = `${event.clientY + 16}px`;
    tip.style.fontSize = `${Math.max(11, 11 * view.scale)}px`;
    tip.hidden = false;
}

function tipAt(x, y) {
    const found = scene.tips.find(([, tx, ty, tw, th]) => x >= tx && x < tx + tw && y >= ty && y < ty + th);
    if (found) {
        return found[5];
    }
    return Module.ccall("pimo_dot_tip", "string", ["number", "number"], [x, y]);
}

const kPointerActions = { pointerdown: 0, pointermove: 1, pointerup: 2 };
function onPointer(event) {
    const [x, y] = toLayout(event);
    if (event.type === "pointerdown") {
        pointerDown = true;
        canvas.setPointerCapture(event.pointerId);
        tip.hidden = true;
    }
    if (event.type === "pointerup") {
        pointerDown = false;
    }
    // A finger reaches a grab zone from 4.5 mm away, so that the zones are 9 mm wide for it.
    const reach = event.pointerType === "touch" ? kFingerReachMillimetres * kCssPixelsPerMillimetre / view.scale : 0;
    call("pimo_pointer", ["number", "number", "number", "number"], [kPointerActions[event.type], x, y, reach]);
    // A mouse shows the tip it rests on; a finger's tap shows it.
    const rests = event.type === "pointermove" && event.pointerType !== "touch" && event.buttons === 0;
    const taps = event.type === "pointerup" && event.pointerType === "touch";
    if (rests || taps) {
        showTip(tipAt(x, y), event);
    }
    event.preventDefault();
}

function onKey(event) {
    if (event.altKey || event.metaKey || !message.hidden) {
        return;
    }
    const handled = call("pimo_key", ["string", "number", "number", "number"],
                         [event.key, event.ctrlKey ? 1 : 0, event.shiftKey ? 1 : 0, event.repeat ? 1 : 0]);
    if (handled) {
        event.preventDefault();
    }
}

const page = {
    measureText,
    showMessage(text, warning, title) {
        message.querySelector(".title").textContent = title || "Pimo";
        message.querySelector(".text").textContent = text;
        message.dataset.icon = warning ? "warning" : "error";
        message.hidden = false;
        message.querySelector("button").focus();
    },
    // The copy event puts both the text and the CSV on the clipboard, as the desktop does.
    copy(text, csv) {
        pendingCopy = { text, csv };
        if (!document.execCommand("copy") && navigator.clipboard) {
            navigator.clipboard.writeText(text);
        }
        pendingCopy = null;
    },
    download(content, name, type) {
        const url = URL.createObjectURL(new Blob([content], { type }));
        const link = document.createElement("a");
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 0);
    },
    plot(what, text) {
        if (what === 0) {
            page.copy(text, text);
        } else if (what === 1) {
            canvas.toBlob((blob) => {
                if (!blob) {
                    return;
                }
                const link = document.createElement("a");
                link.href = URL.createObjectURL(blob);
                link.download = text.replace(/\.[^.]*$/, "") + ".png";
                link.click();
            });
        } else {
            window.print();
        }
    },
};

document.addEventListener("copy", (event) => {
    if (pendingCopy) {
        event.clipboardData.setData("text/plain", pendingCopy.text);
        event.clipboardData.setData("text/csv", pendingCopy.csv);
        event.preventDefault();
    }
});
for (const button of help.querySelectorAll("button")) {
    button.addEventListener("click", () => call("pimo_help_close"));
}
message.querySelector("button").addEventListener("click", () => {
    message.hidden = true;
    call("pimo_message_ok");
});

// Every picture is read before the first frame, so that the page asks nothing more of the network.
function loadPictures(then) {
    const files = JSON.parse(Module.ccall("pimo_pictures", "string", [], []));
    let waiting = files.length;
    for (const file of files) {
        const image = new Image();
        image.onload = image.onerror = () => {
            if (--waiting === 0) {
                then();
            }
        };
        image.src = file;
        pictures.set(file, image);
    }
}

function start() {
    running = true;
    fitViewport();
    Module.ccall("pimo_start", null, [], []);
    call("pimo_set_pixel_ratio", ["number"], [view.scale * view.ratio]);
    for (const type of Object.keys(kPointerActions)) {
        canvas.addEventListener(type, onPointer);
    }
    canvas.addEventListener("lostpointercapture", () => {
        if (pointerDown) {
            pointerDown = false;
            call("pimo_pointer_lost");
        }
    });
    canvas.addEventListener("pointerleave", () => { tip.hidden = true; });
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
    window.addEventListener("keydown", onKey);
    window.addEventListener("resize", fitViewport);
    document.body.dataset.ready = "1";
}

function loadScript(file, then) {
    const script = document.createElement("script");
    script.src = file;
    script.onload = then;
    document.body.appendChild(script);
}

// The core measures its texts as it starts: the fonts it writes in must be there first.
const kFonts = ['11px "Liberation Sans"', 'bold 11px "Liberation Sans"', 'bold 11px "Liberation Serif"',
                'bold 11px "Comic Neue"'];
const fontsLoaded = Promise.all(kFonts.map((font) => document.fonts.load(font)));
var Module = {
    pimoPage: page,
    onRuntimeInitialized: () => loadPictures(() => fontsLoaded.then(start)),
};
window.Module = Module;
window.pimoTest = { get scene() { return scene; }, get view() { return view; } };
// A page opened from a file may not fetch the .wasm beside it: its copy in a script stands in.
if (location.protocol === "file:") {
    loadScript("pimo_wasm.js", () => {
        Module.wasmBinary = Uint8Array.from(atob(pimoWasmBase64), (c) => c.charCodeAt(0));
        loadScript("pimo.js");
    });
} else {
    loadScript("pimo.js");
}
