"""The start, the pages and the console."""
import json
import time
from typing import NamedTuple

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
    "Image library": (["home.gate.lookbook", "lookbook-images"], "pc-image-library"),
    "Debut studio": (["home.gate.guide", "guidebook-step-debut"], "pc-studio-view"),
    "Photo to film": (["home.gate.guide", "guidebook-step-debut", "debut-card-film"], "pc-photo-to-film-view"),
    "Idol makeup": (["home.gate.idol", "pc-tab-15"], "view:Desktop.PcIdolPartView"),
    "Studio 1": (["home.gate.idol", "pc-tab-18"], "view:Desktop.PcIdolPartView"),
    "Studio 2": (["home.gate.idol", "pc-tab-19"], "view:Desktop.PcIdolPartView"),
    "Drama": (["home.gate.idol", "pc-tab-3"], "view:Desktop.PcDramaView"),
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

class Route(NamedTuple):
    """A page opened by its route name after a sign-in: the destination, the key that the page shows ("view:" and
    the view's name in the route table for a page that names no item), the route's arguments (None for its default ones), and what to
    press on it; the time runs from the last press or, without any, from the command that opens it."""
    destination: str
    key: str
    arguments: dict | None = None
    way: tuple = ()


PRACTICE_SESSION = {"id": "s1", "field": "dance", "coachId": "coach_d01", "coachName": "SORA",
                    "scene": {"title": "첫 무대"}}

# Pages that no control leads to, or only from a state that a new member lacks, such as a take or a result.
ROUTE_PAGES = {
    "Beauty landing": Route("idol-beauty-landing", "idol-beauty-landing"),
    "MY DEBUT": Route("taste-entry", "taste-entry"),
    "Film set landing": Route("film-studio-landing", "film-studio-landing"),
    "Film set": Route("film-studio-set", "film-studio-set"),
    "Creation wizard": Route("creation-flow", "flow-stage-preview"),
    # Without a session it shows the archived record, the face of a session that no longer offers its scenes.
    "Scene picker": Route("scene-picker", "scene-picker"),
    "Coach check-in": Route("coach-check-in", "coach-check-in",
                            {"field": "dance", "coachId": "coach_d01", "coachName": "SORA"}),
    "Coach page": Route("coach", "coach-page", {"field": "dance"}),
    "Coach profile": Route("coach", "coach-profile", {"field": "dance"}, ("coach-row-coach_d01",)),
    "Dance lesson": Route("coach", "dance-lesson", {"field": "dance"}, ("coach-row-coach_d01", "coach-moves")),
    "Coaching flow": Route("coaching-flow", "coaching-flow", {"session": PRACTICE_SESSION}),
    "Scene review": Route("scene-review", "scene-review",
                          {"session": PRACTICE_SESSION, "take": {"id": "1", "file": "take-1.mp4"}}),
    "Quick studio": Route("quick-studio", "quick-studio",
                          {"previewImage": "assets/images/faculty-v1-pro-v1.webp", "field": "dance"}),
    "Remake": Route("video-remake", "video-remake", {"field": "acting"}),
    "Remake sample": Route("remake-sample", "remake-sample", {"templateId": "my-arrival"}),
    "Film template": Route("film-template", "film-template-page",
                           {"templateId": "my-arrival", "recommendationTemplateId": "my-arrival"}),
    "Film templates": Route("film-templates", "film-templates-page"),
    "Film sample": Route("film-studio-video", "film-studio-video",
                         {"firstClip": "assets/clips/template-my-arrival.mp4",
                          "fallbackClip": "assets/clips/template-my-arrival.mp4", "title": "SAMPLE"}),
    "Theater studio": Route("pc-theater-studio", "view:Desktop.PcTheaterStudioPage"),
    "Members only": Route("pc-members-only", "view:Desktop.PcMembersOnlyPage"),
    "Makeover": Route("identity-makeover", "identity-makeover"),
    "Result gallery": Route("beauty-result-gallery", "beauty-result-gallery"),
    "Beauty studio": Route("beauty-studio", "beauty-studio"),
    "Makeup film guide": Route("beauty-makeup-film-guide", "beauty-makeup-film-guide"),
    "Temporary results": Route("temporary-results", "temporary-results-page"),
    "Settings": Route("settings", "view:Ui.CorvelSettingsPage"),
    "Photo source": Route("photo-source", "view:Ui.PhotoSourcePage"),
    "Languages": Route("language-packs", "language-packs-page"),
    "Look detail": Route("lookbook-detail", "view:Ui.LookbookDetailPage"),
    "Video playlist": Route("video-playlist", "view:Ui.CorvelVideoPlaylistPage"),
    "My works section": Route("my-works-section", "view:App.MyWorksSection"),
    "My saved section": Route("my-saved-section", "view:App.MySavedSection"),
    "My settings section": Route("my-settings-section", "view:App.MySettingsSection"),
    "Survey": Route("survey", "survey-page"),
    "Enrollment": Route("member-enrollment", "view:Account.MemberEnrollmentPage"),
    "Point history": Route("point-history", "view:Account.PointHistoryPage"),
    "Support": Route("support", "view:Account.CorvelSupportPage"),
    "Inquiries": Route("support-records", "view:Account.CorvelSupportRecordsPage"),
    "Documents": Route("documents", "view:Account.CorvelDocumentsPage"),
    "Makeup history": Route("makeup-history", "view:Account.MakeupHistoryPage"),
    "Makeup privacy": Route("makeup-privacy", "view:Account.MakeupPrivacyPage"),
    "Makeup film result": Route("makeup-film-result", "makeup-film-result"),
    "Idol film editor": Route("idol-film", "video-edit"),
    "Style entry": Route("style-entry", "view:Creation.StyleEntryPage"),
    "Selected result": Route("selected-image-result", "view:Creation.SelectedImageResult"),
    "Coach choice": Route("coach-choice", "view:Creation.CoachChoicePage"),
    "First image preview": Route("first-image-preview", "view:Creation.FirstImagePreviewPage"),
    "First image result": Route("first-image-result", "view:Creation.FirstImageResultPage"),
    "Sofa studio": Route("drama-sofa-studio", "view:Camera.GlamDramaSofaStudioPage"),
    "Drama film": Route("drama-film", "drama-film-page"),
    "Template film result": Route("template-film-result", "template-film-result"),
    "Video page": Route("video-page", "video-page"),
    "Scene composition": Route("scene-composition", "scene-composition"),
    "Music": Route("music", "music-page"),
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


def open_page(program, name, sandbox=None, at_home=None):
    """Gives the seconds from the last click, or the opening by name, to the page's first frame. `at_home`, if given,
    is called with the program on the home view of the account that opens the page, before the way to it."""
    if name in MEMBER_PAGES or name in ROUTE_PAGES:
        sign_in(program, sandbox)
    if at_home:
        at_home(program)
    if name in ROUTE_PAGES and not ROUTE_PAGES[name].way:
        route = ROUTE_PAGES[name]
        come_to_rest(program)
        shown = program.expect_frame(route.key)
        opened = program.open(route.destination, route.arguments)
        return program.frame_time(shown) - opened
    if name in ROUTE_PAGES:
        route = ROUTE_PAGES[name]
        program.open(route.destination, route.arguments)
        (*way, last), key = route.way, route.key
    else:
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
    yield Row("Memory on the home view", median["memory"], "MiB", median["floor memory"], 1.6)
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
