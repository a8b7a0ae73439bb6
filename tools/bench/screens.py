"""The start, the pages and the console."""
import json
import time

from rig import Row, come_to_rest, frames_within, memory, processor_seconds

# What to press from the home view, and the key that the page shows. The last press is the one that is timed.
PAGES = {
    "Photo Select": (["pc-photo-select"], "style-pc-page"),
    "Sign in": (["pc-account"], "login-email"),
    "Lookbook": (["home.gate.lookbook"], "pc-lookbook-view"),
    "My works": (["pc-tab-4"], "pc-my-works-view"),
    "Makeup": (["home.gate.makeup"], "pc-makeup-view"),
    "Theater": (["home.gate.theater"], "pc-theater"),
    "Guide": (["home.gate.guide"], "pc-guidebook-view"),
    "Video library": (["home.week.library"], "pc-video-library"),
    "Idol film": (["home.gate.idol", "pc-tab-14"], "pc-part-secondary"),
    "Console": (["home.gate.idol", "pc-tab-14", "pc-part-secondary"], "ptz-console"),
    "Photo montage": (["home.gate.guide", "guidebook-step-debut", "debut-tool-montage"], "photo-studio"),
    "Coaching": (["home.gate.casting"], "taste-survey-hub"),
    "Open studio": (["home.gate.idol", "pc-tab-18", "pc-part-primary"], "public-studio"),
    "Shoot": (["home.gate.guide", "guidebook-step-debut", "debut-tool-shoot"], "shoot-page"),
    "Scene": (["home.gate.guide", "guidebook-step-debut", "debut-tool-scene_0"], "scene-page"),
    "GLIMRA hub": (["home.gate.idol"], "idol-concept-landing"),
    "Idol concept": (["home.gate.idol", "pc-part-primary"], "idol-concept"),
    "Concept makeup": (["home.gate.idol", "idol-step-makeup"], "concept-makeup-page"),
    "Lookbook gallery": (["home.gate.lookbook", "lookbook-archive"], "media-archive"),
    "Template films": (["home.gate.guide", "guidebook-step-debut", "debut-template-0"], "template-h3"),
    "Clip editor": (["home.gate.idol", "pc-tab-14", "pc-part-primary"], "video-edit"),
}

# The same for pages that only a member reaches, after a sign-in from the home view.
MEMBER_PAGES = {
    "Beauty welcome": (["home.gate.lookbook", "pc.lookbook.look.7", "look-use"], "beauty-welcome-page"),
    "Makeup detail": (["home.gate.lookbook", "pc.lookbook.look.7", "look-use", "beauty-makeup-link"],
                      "beauty-detail-studio"),
    "Coach chat": (["home.gate.casting", "casting-featured-start-coach_c01"], "coach-engine"),
    "Drama set": (["home.gate.idol", "pc-tab-3", "pc-drama-set-3"], "drama-set"),
    "Makeup diary": (["home.gate.makeup", "makeup-start"], "makeup-film"),
    "Film screen": (["pc-tab-4", "my-workspace"], "film-screen"),
}

# Pages that no control leads to, opened by their route name after a sign-in: the destination, and the key that
# the page shows. The time runs from the command that opens it.
ROUTE_PAGES = {
    "Beauty landing": ("idol-beauty-landing", "idol-beauty-landing"),
    "MY DEBUT": ("taste-entry", "taste-entry"),
    "Film set landing": ("film-studio-landing", "film-studio-landing"),
    "Film set": ("film-studio-set", "film-studio-set"),
    "Creation wizard": ("creation-flow", "flow-stage-preview"),
    # Without a session it shows the archived record, the face of a session that no longer offers its scenes.
    "Scene picker": ("scene-picker", "scene-picker"),
}

ALL_PAGES = {**PAGES, **MEMBER_PAGES, **ROUTE_PAGES}


def sign_in(program, sandbox):
    program.press("pc-account")
    program.type("login-email", sandbox.email)
    program.type("login-password", sandbox.password)
    program.press("email-submit")
    program.wait(lambda: program.shows("login-continue"), "the member's page")
    program.press("login-continue")
    program.await_shown("pc-home-view", pictures=True)


def open_page(program, name, sandbox=None):
    """Gives the seconds from the last click, or the opening by name, to the page's first frame."""
    if name in MEMBER_PAGES or name in ROUTE_PAGES:
        sign_in(program, sandbox)
    if name in ROUTE_PAGES:
        destination, key = ROUTE_PAGES[name]
        come_to_rest(program)
        shown = program.expect_frame(key)
        opened = program.open(destination)
        return program.frame_time(shown) - opened
    (*way, last), key = {**PAGES, **MEMBER_PAGES}[name]
    for step in way:
        program.press(step)
    program.await_shown(last, pictures=True)
    come_to_rest(program)
    shown, clicked = program.expect_frame(key), time.monotonic()
    program.ask("click", key=last)
    return program.frame_time(shown) - clicked


def await_content(program):
    """Until the page has its pictures, and the console its clips, which it downloads on the first visit."""
    def has_clips():
        program.ask("click", key="glam-video-get")
        return program.evaluate("ptz-console", "model.hasClips")

    if program.shows("ptz-console"):
        program.wait(has_clips, "the console's clips")
    program.await_shown(pictures=True)


def start(rig):
    def measure():
        floor = rig.measure_floor()
        with rig.starvale() as program:
            first, home = (program.frame_time(ticket) - program.started for ticket in program.awaited)
            time.sleep(2)
            return {**floor, "first": first, "home": home, "memory": memory(program),
                    "resident": memory(program, "Rss")}

    median = rig.repeat(measure)
    rig.floor_start = median["floor"]
    yield Row("Start to first picture", median["first"], "s", median["floor"], 1.25)
    yield Row("Start to the home view with its pictures", median["home"], "s", median["floor"], 1.75)
    yield Row("Memory on the home view", median["memory"], "MiB", median["floor memory"], 2)
    yield Row("… resident", median["resident"], "MiB", median["floor resident"])


def pages(rig):
    def first_opening(name):
        with rig.starvale() as program:
            return open_page(program, name, rig.sandbox)

    median = rig.repeat(lambda: {name: first_opening(name) for name in rig.chosen(ALL_PAGES)})
    worst, *others = sorted(median, key=median.get, reverse=True)
    yield Row(f"Click to a page's first frame, worst page ({worst})", median[worst], "s", rig.floor_start, 0.3)
    for name in others:
        yield Row(f"… {name}", median[name], "s", rig.floor_start)


def rest(rig):
    def frames_at_rest(name):
        with rig.starvale() as program:
            open_page(program, name, rig.sandbox)
            await_content(program)
            program.ask("leave")
            # A field would keep its blinking caret.
            program.evaluate(ALL_PAGES[name][1], "focus = false")
            come_to_rest(program)
            return frames_within(program, 5)

    frames = {name: frames_at_rest(name) for name in rig.chosen(ALL_PAGES)}
    moving = ", ".join(name for name in frames if frames[name])
    yield Row(f"Frames drawn in 5 s at rest ({moving or 'all pages'})", sum(frames.values()), "frames", limit=0)


def console(rig):
    def load(program):
        time.sleep(2)
        began, used = time.monotonic(), processor_seconds(program)
        frames = frames_within(program, 4)
        elapsed = time.monotonic() - began
        return (processor_seconds(program) - used) / elapsed, frames / elapsed

    def place(program, key):
        return program.evaluate(key, "({x: mapToItem(null, 0, 0).x, y: mapToItem(null, 0, 0).y, width, height})")

    def measure():
        with rig.starvale() as program:
            open_page(program, "Console")
            await_content(program)
            time.sleep(1)
            program.press("ptz-play")
            program.ask("leave")
            ours, our_frames = load(program)
            places = [place(program, key) for key in ("ptz-program", "ptz-cam-4", "ptz-cam-5")]
        clips = (rig.build / f"file-store/assets/images/glam-ptz-{name}.mp4" for name in ("group", "cam4", "cam5"))
        players = [{"clip": clip.as_uri(), **where} for clip, where in zip(clips, places)]
        with rig.floor("Players.qml", json.dumps(players)) as program:
            bare, bare_frames = load(program)
        return {"ours": ours, "our frames": our_frames, "bare": bare, "bare frames": bare_frames}

    median = rig.repeat(measure)
    yield Row("The five-camera console", median["ours"], "cores", median["bare"], 1.3)
    yield Row("… frames a second", median["our frames"], "", median["bare frames"])
