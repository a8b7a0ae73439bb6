/*
 * Tests the QML controls in a live window, and the calendar and icon classes directly. Most tests
 * show a piece of QML, act on it by mouse, key, input method or accessibility interface, and read
 * the result by evaluating expressions in it. Properties on `root` stand in for a screen's model,
 * which separates what a control asks for from what it shows. Results that need animation or a
 * popup to finish are awaited with `becomes`; the others are checked at once.
 */
#include "qml_scene.h"

#include "core/language/app_language.h"
#include "ui/controls/date/calendar_page.h"
#include "ui/controls/display/icon_font.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <memory>

namespace sv::test {
namespace {

using Controls = QmlScene;

TEST_F(Controls, TheKeyboardReachesEveryControlByNameAndScrollsToIt) {
    show(R"(
        property int presses: 0
        ScrollColumn {
            id: page
            width: 400; height: 160
            CorvelButton { text: "button"; onClicked: ++root.presses }
            CorvelButton { text: "disabled"; enabled: false }
            CorvelIconButton { iconName: "add"; tooltip: "icon"; onClicked: ++root.presses }
            CorvelCard { text: "card"; onClicked: ++root.presses }
            ListTile { title: "tile"; onClicked: ++root.presses }
            CorvelChip { text: "chip"; onClicked: ++root.presses }
            CorvelCheckBox { text: "box"; onToggleRequested: ++root.presses }
            CorvelTextField { label: "field" }
            CorvelTextArea { label: "area" }
            CorvelDropdown { label: "dropdown"; model: ["dropdown"] }
            CorvelSlider { id: last; label: "slider" }
        })");
    // The names stand in the order in which Tab must reach them. "disabled" is missing because Tab
    // has to pass it over.
    for (const char* name :
         {"button", "icon", "card", "tile", "chip", "box", "field", "area", "dropdown", "slider"}) {
        press(Qt::Key_Tab);
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(window->activeFocusItem());
        ASSERT_TRUE(focused) << name;
        EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), name);
        // Return and Space are sent to buttons only, since a text area would take them as text.
        if (window->activeFocusItem()->inherits("QQuickAbstractButton")) {
            press(Qt::Key_Return);
            press(Qt::Key_Space);
        }
    }
    // Button, icon, card, tile, chip and box count their presses, each once for Return and once
    // for Space: 6 × 2 = 12.
    EXPECT_EQ(eval("root.presses"), 12);
    // The page is only 160 high, so the slider, last in the column, is in view only if focus has
    // scrolled the page down to it.
    EXPECT_TRUE(becomes("last.mapToItem(page, 0, last.height).y <= page.height"));
}

TEST_F(Controls, ButtonsFollowTheirCaptionsWithoutABindingLoop) {
    // The icon depends on the length of the same caption, so one change alters text and icon
    // together: "확인" has two characters and no icon, "Two\nlines" has nine and gets one.
    show(R"(
        property string caption
        component Probe: CorvelButton { text: root.caption; iconName: root.caption.length % 2 ? "add" : "" }
        Probe { id: free }
        Probe { id: narrow; width: 120 }
        RowLayout { width: 300; Probe {} Probe { Layout.fillWidth: true } }
        Flow { width: 300; Probe {} CorvelChip { text: root.caption } CorvelCheckBox { text: root.caption } }
        ListTile { title: root.caption }
        CorvelToolTip { text: root.caption.repeat(4); delay: 0; visible: true }
        PopupMenu { visible: true; PopupMenuItem { text: root.caption.repeat(4) } }
        NoticeBar { text: root.caption; actionText: root.caption }
        DialogFrame { title: root.caption; actions: [Probe {}, Probe {}] })");
    for (const char* theme : {"corvel", "glam"})
        for (const char* caption :
             {"확인", "", "Two\\nlines", "मेरी फ़िल्म बनाएँ", "Create a film of my very own"}) {
            eval(QString("root.Theme.name = '%1'; root.caption = '%2'").arg(theme, caption));
            // Taking the picture renders a frame, so the layouts settle for this caption before
            // the next one replaces it.
            driver.screenshot();
        }
    // The loop leaves the glam theme and the longest caption in place. The button without a set
    // width keeps to 62, while the one held at 120 has to grow taller.
    EXPECT_EQ(item("free")->height(), 62);
    EXPECT_GT(item("narrow")->height(), 80) << "a caption that does not fit wraps";
}

TEST_F(Controls, AnActionButtonWaitsForTheCostAndForItsRequest) {
    show(R"(CorvelActionButton { id: action; label: "Go"; costNote: "free"; onClicked: text = "clicked" })");
    // The states build on each other. In the third the cost is confirmed, but `busy` still holds
    // from the second, so the caption stays with the request.
    const struct {
        const char* state;
        const char* caption;
    } cases[] = {{"action.costConfirmed = false", "Lang.tr('제작 비용 확인 중')"},
                 {"action.busy = true", "Lang.tr('처리 중…')"},
                 {"action.costConfirmed = true", "Lang.tr('처리 중…')"},
                 {"action.busy = false; action.available = false", "'Go · free'"},
                 {"action.available = true", "'clicked'"}};
    for (const auto& [state, caption] : cases) {
        eval(state);
        // Each state is clicked too. An accepted click would overwrite the caption with "clicked",
        // so the expected captions also prove that the earlier clicks did nothing. That assignment
        // ends the caption's binding, which is why the accepted click comes last.
        click("action");
        EXPECT_EQ(eval("action.text").toString().toStdString(), eval(caption).toString().toStdString())
            << state;
    }
}

TEST_F(Controls, ACheckBoxShowsOnlyWhatTheModelAccepted) {
    show(R"(
        property bool consent: false
        property bool accepting: false
        CorvelCheckBox {
            id: box
            text: "I agree"
            checked: root.consent
            onToggleRequested: value => { if (root.accepting) root.consent = value }
        })");
    // The first round ends with consent given, and the second starts from there. So both ticking
    // and unticking are tried, first refused and then accepted.
    for (const bool consent : {false, true}) {
        eval("root.accepting = false");
        click("box");
        // The model kept its value, so the box must not have flipped by itself on the click.
        EXPECT_EQ(eval("box.checked"), consent);
        eval("root.accepting = true");
        click("box");
        EXPECT_EQ(eval("box.checked"), !consent);
    }
}

/// What a screen reader hears of a button and what its actions do: a disabled one is told so and does
/// nothing.
TEST_F(Controls, AScreenReaderHearsEachButtonsStateAndPressesItAsAMemberWould) {
    show(R"(
        property int presses: 0
        property bool consent: false
        Column {
            CorvelButton { id: live; text: "live"; onClicked: ++root.presses }
            CorvelButton { id: off; text: "off"; enabled: false; onClicked: ++root.presses }
            CorvelCheckBox { id: box; text: "box"; checked: root.consent; onToggleRequested: v => root.consent = v }
            CorvelRadio { id: radio; text: "radio"; checked: true }
        })");
    struct Row {
        const char* id;
        QAccessible::Role role;
        bool disabled;
        bool checkable;
    };
    for (const Row& row :
         {Row{"live", QAccessible::Button, false, false}, Row{"off", QAccessible::Button, true, false},
          Row{"box", QAccessible::CheckBox, false, true}, Row{"radio", QAccessible::CheckBox, false, true}}) {
        SCOPED_TRACE(row.id);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(item(row.id));
        ASSERT_TRUE(told);
        EXPECT_EQ(told->role(), row.role);
        EXPECT_EQ(told->text(QAccessible::Name), row.id);
        EXPECT_EQ(bool(told->state().disabled), row.disabled);
        EXPECT_EQ(bool(told->state().checkable), row.checkable);
        // The Column between them is not part of what a reader is told: the window is the direct
        // parent of each control.
        EXPECT_EQ(told->parent(), QAccessible::queryAccessibleInterface(window));
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("radio"))->state().checked);

    const auto act = [&](const char* id, const QString& action) {
        QAccessible::queryAccessibleInterface(item(id))->actionInterface()->doAction(action);
    };
    act("live", QAccessibleActionInterface::pressAction());
    act("off", QAccessibleActionInterface::pressAction());
    // Two press actions were sent, and only the one on the enabled button counts.
    EXPECT_EQ(eval("root.presses"), 1);
    // A check box asks its screen, as a click does, and is told checked once the screen agrees.
    act("box", QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(eval("root.consent"), true);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("box"))->state().checked);
}

/// A reader hears the text that a control draws, in every language: a translated caption as translated, a
/// caption that its screen keeps as written as it stands, and neither translated a second time.
TEST_F(Controls, AReaderHearsWhatEachControlDraws) {
    show(R"(
        Column {
            CorvelButton { id: kept; text: "홈" }
            CorvelButton { id: joined; text: "내 결과 · 저장한 사진 다시보기" }
            CorvelButton { id: translated; text: Lang.tr("저장") }
            ToggleRow { id: toggle; text: Lang.tr("저장"); subtitle: "홈" }
        })");
    for (const char* language : {"ko", "en", "es"}) {
        await(services->get<AppLanguage>().choose(language));
        // The comparisons below would prove nothing in the wrong language, so the test stops here
        // if the choice did not take effect.
        ASSERT_EQ(eval("Lang.code"), language);
        for (const char* id : {"kept", "joined", "translated", "toggle"}) {
            SCOPED_TRACE(std::string(language) + " " + id);
            const QAccessibleInterface* told = QAccessible::queryAccessibleInterface(item(id));
            ASSERT_TRUE(told);
            // The name is compared with the control's own text, so a second translation on the way
            // to the reader would show up as a difference.
            EXPECT_EQ(told->text(QAccessible::Name), eval(QString("%1.text").arg(id)).toString());
        }
        // The subtitle is given without `Lang.tr`, so it stays Korean in all three languages.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(item("toggle"))->text(QAccessible::Description),
                  "홈");
    }
    // Name and text would also agree if nothing were ever translated. The Spanish word, from the
    // last round, rules that out.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item("translated"))->text(QAccessible::Name), "Guardar");
}

/// What tells a control from its like is heard after what it draws, never in its place: on a button, a check
/// box and an icon's button, whose tooltip names it, alike.
TEST_F(Controls, AControlsContextIsHeardAfterWhatItDraws) {
    show(R"(
        property string title: "PINK DEBUT"
        Column {
            CorvelButton { id: sample; text: "샘플 보기"; ScreenReader.context: root.title }
            CorvelCheckBox { id: box; text: "동의"; ScreenReader.context: "MY DEBUT" }
            CorvelIconButton { id: icon; iconName: "close"; tooltip: "닫기"; ScreenReader.context: root.title }
            CorvelButton { id: alone; text: "샘플 보기"; ScreenReader.context: "" }
        })");
    const auto name = [&](const char* id) {
        return QAccessible::queryAccessibleInterface(item(id))->text(QAccessible::Name);
    };
    EXPECT_EQ(name("sample"), "샘플 보기 · PINK DEBUT");
    EXPECT_EQ(name("box"), "동의 · MY DEBUT");
    EXPECT_EQ(name("icon"), "닫기 · PINK DEBUT");
    // An empty context adds no separator either.
    EXPECT_EQ(name("alone"), "샘플 보기");
    // Both the title and the context can change while the control lives, so the name must follow
    // the binding and not keep its first value.
    eval("root.title = 'COVER STAR'");
    EXPECT_EQ(name("sample"), "샘플 보기 · COVER STAR");
}

/// A camera tile is heard as a button, selected while its camera is on, and a password field by its label,
/// since Qt tells it over AT-SPI without its own name.
TEST_F(Controls, AReaderHearsCameraTilesAsSelectedButtonsAndAPasswordFieldByItsLabel) {
    show(R"(
        Column {
            CorvelTextField { id: secret; label: "secret"; echoMode: TextInput.Password }
            GlamCamSetting { id: cams; initial: [1] }
        })");
    const auto tile = [&](int index) {
        return QAccessible::queryAccessibleInterface(item(QString("cams.children[%1]").arg(index)));
    };
    // With `initial: [1]` the first two tiles are on and the third is off.
    for (const auto& [index, on] : {std::pair{0, true}, {1, true}, {2, false}}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tile(index)->role(), QAccessible::Button);
        // That a tile is on is told through `selected` alone. If it were also checkable, a reader
        // would announce it as a check box of sorts.
        EXPECT_FALSE(tile(index)->state().checkable);
        EXPECT_FALSE(tile(index)->state().checked);
        EXPECT_EQ(bool(tile(index)->state().selected), on);
    }
    click("cams.children[0]");
    EXPECT_FALSE(tile(0)->state().selected);

    // The label is reached through a relation: its target is another accessible object, whose name
    // is the label's text.
    const auto labels = QAccessible::queryAccessibleInterface(item("secret"))->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "secret");
}

/// What a screen reader hears of every other kind of control, enabled and disabled: its role, name and value
/// as shown, its states, and that a disabled one does nothing that a reader asks. A password never shows.
TEST_F(Controls, AScreenReaderHearsEachFieldSliderAndDropDownAsItIsShown) {
    show(R"(
        property bool live: true
        property int moves: 0
        Column {
            enabled: root.live
            CorvelTextField { id: field; label: "field"; text: "two words" }
            CorvelTextField { id: fixed; label: "fixed"; text: "kept"; readOnly: true }
            CorvelTextField { id: secret; label: "secret"; text: "hunter2"; echoMode: TextInput.Password }
            CorvelTextArea { id: area; label: "area"; text: "one\nmore" }
            CorvelSlider { id: slider; label: "slider"; to: 10; stepSize: 1; value: 4; valueText: value + " s"
                           onMoved: ++root.moves }
            CorvelDropdown { id: dropdown; label: "dropdown"; model: ["one", "two"]; currentIndex: 1 }
            CorvelSwitch { id: toggle; text: "switch"; checked: true }
            CorvelCheckBox { id: box; text: "box" }
        })");
    struct Row {
        const char* id;
        QAccessible::Role role;
        const char* value;
        const char* readable; // What its text interface gives, for a field.
        unsigned readOnly : 1, password : 1, multiLine : 1, checkable : 1, checked : 1;
    };
    const Row rows[] = {
        {"field", QAccessible::EditableText, "two words", "two words", 0, 0, 0, 0, 0},
        {"fixed", QAccessible::EditableText, "kept", "kept", 1, 0, 0, 0, 0},
        {"secret", QAccessible::EditableText, "", "•••••••", 0, 1, 0, 0, 0},
        {"area", QAccessible::EditableText, "one\nmore", "one\nmore", 0, 0, 1, 0, 0},
        {"slider", QAccessible::Slider, "4 s", nullptr, 0, 0, 0, 0, 0},
        {"dropdown", QAccessible::ComboBox, "two", nullptr, 0, 0, 0, 0, 0},
        {"toggle", QAccessible::CheckBox, "", nullptr, 0, 0, 0, 1, 1},
        {"box", QAccessible::CheckBox, "", nullptr, 0, 0, 0, 1, 0},
    };
    // The disabled round comes last, and the checks after the loop rely on the controls still
    // being disabled.
    for (const bool live : {true, false}) {
        eval(QString("root.live = %1").arg(live));
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.id) + (live ? "" : ", disabled"));
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(item(row.id));
            ASSERT_TRUE(told);
            const QAccessible::State state = told->state();
            EXPECT_EQ(told->role(), row.role);
            // Fields, slider and drop-down are named by their label. The switch and the check box
            // have none, so the expression falls back to their text.
            EXPECT_EQ(told->text(QAccessible::Name), eval(row.id + QString(".label || %1.text").arg(row.id)));
            EXPECT_EQ(told->text(QAccessible::Value), row.value);
            EXPECT_EQ(bool(state.disabled), !live);
            // This holds in both rounds: a disabled control is still told as focusable.
            EXPECT_TRUE(state.focusable);
            EXPECT_EQ(bool(state.readOnly), row.readOnly);
            // Only a field with a text interface that is not read-only counts as editable. Being
            // disabled does not change that.
            EXPECT_EQ(bool(state.editable), row.readable && !row.readOnly);
            EXPECT_EQ(bool(state.passwordEdit), row.password);
            EXPECT_EQ(bool(state.multiLine), row.multiLine);
            EXPECT_EQ(bool(state.checkable), row.checkable);
            EXPECT_EQ(bool(state.checked), row.checked);
            EXPECT_EQ(told->textInterface() != nullptr, row.readable != nullptr);
            if (QAccessibleTextInterface* text = told->textInterface())
                EXPECT_EQ(text->text(0, text->characterCount()), row.readable);
        }
    }

    // A reader goes through a field by words and moves its caret, where the field is enabled.
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(item("field"))->textInterface();
    int start = 0;
    int end = 0;
    // In "two words" the second word covers offsets 4 to 8, so offset 5 lies inside it and offset
    // 9 is past the end.
    EXPECT_EQ(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), "words");
    EXPECT_EQ(text->textBeforeOffset(5, QAccessible::WordBoundary, &start, &end), "two");
    // Trimmed because the boundary may bring the space between the words along.
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::WordBoundary, &start, &end).trimmed(), "words");
    EXPECT_EQ(text->textAtOffset(9, QAccessible::WordBoundary, &start, &end), "");
    text->setCursorPosition(3);
    // The caret stands at the end of the nine characters, and the request for 3 must not move it.
    EXPECT_EQ(text->cursorPosition(), 9) << "a disabled field keeps its caret";
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(item("slider"))->valueInterface();
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(item("slider"))->actionInterface();
    value->setCurrentValue(7);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    // Neither the direct value 7 nor the step up may change the 4 while the slider is disabled.
    EXPECT_EQ(eval("slider.value"), 4) << "a disabled slider stays";

    // An enabled slider moves as the member's arrow keys and drag move it, and tells its screen each time.
    eval("root.live = true");
    // The interfaces fetched while the controls were disabled are used again, so enabling must
    // take effect through them too.
    text->setCursorPosition(3);
    EXPECT_EQ(text->cursorPosition(), 3);
    const QRect character = text->characterRect(0);
    EXPECT_GT(character.width(), 0);
    // Character and field are both given in screen coordinates, so the first character must lie
    // within the field's rectangle.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("field"))->rect().contains(character.center()));
    EXPECT_EQ(value->minimumValue(), 0);
    EXPECT_EQ(value->maximumValue(), 10);
    EXPECT_EQ(value->minimumStepSize(), 1);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(value->currentValue(), 5);
    value->setCurrentValue(12);
    EXPECT_EQ(eval("slider.value"), 10) << "kept within its limits";
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(eval("slider.value"), 9);
    // One step makes 4 into 5, the request for 12 is cut to 10, and a step down gives 9. That is
    // three moves, each told once; the two attempts while disabled told none.
    EXPECT_EQ(eval("root.moves"), 3);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item("slider"))->text(QAccessible::Value), "9 s");

    // A drop-down is expanded while its list shows.
    eval("dropdown.popup.open()");
    // The list opens over time, so its state is read only after the popup has finished opening.
    EXPECT_TRUE(becomes("dropdown.popup.opened"));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("dropdown"))->state().expanded);
}

TEST_F(Controls, FieldsCountHangulWhileItIsComposedAndKeepTheirLimit) {
    show(R"(
        property string line
        property string lines
        CorvelTextField { id: field; limit: 4; text: root.line; onTextEdited: root.line = text }
        CorvelTextArea { id: area; y: 100; limit: 4; text: root.lines; onTextEdited: root.lines = text })");
    for (const QString editor : {"field", "area"}) {
        click(editor);
        compose({}, "ㅎ");
        // Nothing is committed yet, only the syllable being composed, and still the field must not
        // look empty, or its label or hint would lie over the letters.
        EXPECT_EQ(eval(editor + ".background.empty"), false);
        compose("한", "그");
        // One syllable is committed and one is still being composed: both count, which makes 2 of
        // 4.
        EXPECT_EQ(eval(editor + ".background.counterText"), "2/4");
        compose("글");
        press(Qt::Key_Home);
        // The field holds "한글" with the caret in front. "가" makes three, and the emoji takes two
        // UTF-16 units, which would make five. It is dropped whole, and the older text is not cut
        // to make room.
        compose("가😀");
        const QString model = eval(editor == "field" ? "root.line" : "root.lines").toString();
        EXPECT_EQ(model.toStdString(), "가한글")
            << "neither old text nor half an emoji: " << editor.toStdString();
    }
    // Clearing the model must clear both editors, which shows that typing did not break the
    // binding of `text` to the model.
    eval("root.line = root.lines = ''");
    EXPECT_EQ(eval("field.text + area.text"), "");
}

TEST_F(Controls, AFieldsContextMenuEditsTheModel) {
    show(R"(
        property string lines: "wish"
        CorvelTextArea { id: area; text: root.lines; onTextEdited: root.lines = text })");
    click("area");
    eval("area.selectAll()");
    // The right click has to keep the selection made above, since the menu entry acts on it.
    QTest::mouseClick(window, Qt::RightButton, {}, centreOf("area"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // An empty model means that the menu's edit was passed on through `onTextEdited` like typing.
    // The focus must also return from the menu to the area.
    EXPECT_TRUE(becomes("root.lines === '' && area.activeFocus"));
}

TEST_F(Controls, MenusChooseByMouseAndKeyboardAndKeepTheirMark) {
    show(R"(
        property string code: "ko"
        PopupMenu {
            id: menu
            y: 100
            PopupMenuItem { id: korean; text: "한국어"; checked: root.code === "ko"; onTriggered: root.code = "ko" }
            PopupMenuDivider {}
            PopupMenuItem { id: english; text: "English"; checked: root.code === "en"; onTriggered: root.code = "en" }
        }
        CorvelDropdown {
            id: dropdown
            model: ["ko", "en"]
            currentIndex: model.indexOf(root.code)
            onActivated: index => root.code = model[index]
        })");
    eval("menu.open()");
    // "ko" is already chosen. Choosing it again must close the menu and keep the mark, not toggle
    // it off.
    click("korean");
    EXPECT_TRUE(becomes("!menu.visible && korean.checked"));

    eval("menu.open()");
    // The pointer still rests where it clicked and would highlight the entry under it, so it moves
    // to a far corner before the keys are used.
    hover({599, 599});
    press(Qt::Key_Down);
    // Two steps down lead from no entry to the second one, because the divider between them is
    // skipped.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // The menu writes only `root.code`. Both marks and the drop-down's shown text must follow from
    // that.
    EXPECT_TRUE(
        becomes("!menu.visible && english.checked && !korean.checked && dropdown.displayText === 'en'"));

    eval("menu.open()");
    press(Qt::Key_Escape);
    EXPECT_TRUE(becomes("!menu.visible"));

    click("dropdown");
    ASSERT_TRUE(becomes("dropdown.popup.opened"));
    click("dropdown.popup.contentItem.itemAtIndex(0)");
    // The other direction: a choice in the drop-down moves the mark in the menu.
    EXPECT_TRUE(becomes("korean.checked && !dropdown.popup.visible"));
}

TEST_F(Controls, APagerIsDraggedByItsCardsWithoutPressingThem) {
    show(R"(
        property bool pressed: false
        Pager {
            id: pager
            width: 500; height: 200; model: 4; viewportFraction: 0.8
            delegate: CorvelCard { width: pager.pageWidth; height: pager.pageHeight; onClicked: root.pressed = true }
        })");
    // The drag covers 300 of the pager's 500 pixels, and must move it by exactly one page.
    drag({400, 100}, {100, 100});
    // The index may change before the movement ends, so the wait also asks for a position at page
    // 1 and for rest.
    EXPECT_TRUE(becomes("pager.currentIndex === 1 && Math.abs(pager.position - 1) < 0.01 && !pager.moving"));
    // The drag began and ended over cards, so this shows that the pager took the gesture away from
    // them.
    EXPECT_EQ(eval("root.pressed"), false);

    eval("pager.forceActiveFocus()");
    press(Qt::Key_Right);
    EXPECT_TRUE(becomes("pager.currentIndex === 2"));
}

TEST_F(Controls, ADialogKeepsItsActionsInsideWhenRoomIsShort) {
    show(R"(
        DialogFrame {
            id: dialog
            width: 300; height: 320
            title: "Title"
            text: "A long line. ".repeat(80)
            actions: [CorvelButton { id: first; text: "Not now, thanks" }, CorvelButton { id: second; text: "Continue anyway" }]
        })");
    // The focus is put on an action, not on the text, so Page Down has to reach the text from
    // there.
    eval("first.forceActiveFocus()");
    driver.screenshot();
    press(Qt::Key_PageDown);
    // A negative y means that the top of the text has moved above the window's upper edge.
    EXPECT_LT(driver.findText("A long line")->mapToScene({}).y(), 0) << "the text scrolls by keyboard";
    // At a width of 300 the two captions do not fit side by side, so the second action goes below
    // the first.
    EXPECT_GT(centreOf("second").y(), centreOf("first").y());
    // This sets scene coordinates against the dialog's own, which agree as long as the dialog sits
    // at the window's origin.
    EXPECT_TRUE(item("dialog")->boundingRect().contains(
        item("second")->mapRectToScene(item("second")->boundingRect())));
}

TEST_F(Controls, APageScrollsByWheelOverAnyControl) {
    show(R"(
        ScrollColumn {
            id: page
            anchors.fill: parent
            CorvelTextArea { id: area }
            CorvelCard { id: card; Layout.fillWidth: true; Layout.preferredHeight: 3000 }
        })");
    // One point lies on the text area, which could take the wheel for itself, and the other on the
    // tall card below it.
    for (const QPoint at : {centreOf("area"), QPoint(300, 400)}) {
        eval("page.contentY = 0");
        // One notch of a common wheel is 120, and the minus sign scrolls towards the end of the
        // page.
        QWheelEvent notch(at, window->mapToGlobal(at), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        // An event built by hand carries no time, and Flickable works out wheel movement from
        // event times.
        notch.setTimestamp(QDateTime::currentMSecsSinceEpoch());
        QCoreApplication::sendEvent(window, &notch);
        // The distance is measured only once the page has come to rest, since it would be too
        // short in mid-movement.
        ASSERT_TRUE(becomes("page.contentY > 0 && !page.moving"));
        EXPECT_GE(eval("page.contentY").toReal(), 60);
    }
}

TEST_F(Controls, ALaterPartWaitsForTheFirstFrameThatShowsItsPage) {
    show("Item { id: page }");
    // The signal may come from the render thread, hence the atomic. The connection lasts as long
    // as the window and so outlives this function, hence the shared ownership.
    const auto synced = std::make_shared<std::atomic<int>>(0);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [synced] { ++*synced; }, Qt::DirectConnection);
    eval("Qt.createQmlObject('import QtQuick; import Starvale.Ui; AfterFirstFrame { Item {} }', page)");
    // No event has been processed since the object was created, so its content cannot be there
    // yet.
    EXPECT_TRUE(eval("page.children[0].item === null").toBool());
    EXPECT_TRUE(becomes("page.children[0].item !== null"));
    // The count starts after the page was shown, so at least one later frame was synchronized
    // before the content appeared.
    EXPECT_GE(*synced, 1);
}

TEST_F(Controls, ASheetIsDismissedByALongPullOnly) {
    show("property int asked: 0; SheetFrame { width: 400; height: 400; onDismissRequested: ++root.asked }");
    // A pull of 50 pixels on a sheet 400 high is too short to dismiss it, while the later one of
    // 240 is enough. The sheet only asks, and asks once.
    drag({200, 20}, {200, 70});
    EXPECT_EQ(eval("root.asked"), 0);
    drag({200, 20}, {200, 260});
    EXPECT_EQ(eval("root.asked"), 1);
}

TEST_F(Controls, TheDatePickerIsWorkedByKeyboard) {
    show(R"(
        property string picked
        DatePickerFrame {
            firstDate: "1906-01-01"; lastDate: "2026-12-26"; initialDate: "2008-02-29"
            onAccepted: date => root.picked = date
        })");
    // The keys first turn 2008 into 2007. That year has no 29 February, so the date becomes the
    // 28th, and Down adds a week: 28 February plus 7 days is 7 March.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Left,
                              Qt::Key_Return, Qt::Key_Down, Qt::Key_Return})
        press(key);
    EXPECT_EQ(eval("root.picked").toString().toStdString(), "2007-03-07");
}

TEST(Calendar, NeverLeavesItsLimits) {
    CalendarPage page;
    page.setProperty("firstDate", "2007-12-31");
    page.setProperty("lastDate", "2008-03-20");
    page.setProperty("initialDate", "2030-01-01");
    // The initial date lies beyond the last one, so the page starts on the limit.
    EXPECT_EQ(page.dateText(), "2008-03-20");
    EXPECT_FALSE(page.hasNextMonth());
    const QVariantList cells = page.cells(); // The month begins on a Saturday.
    // Six blank cells come before the 1st, so day n stands at index 6 + n - 1, and day 20 at 25.
    // The last allowed day is enabled and the next one is not.
    EXPECT_EQ(cells[6 + 19], QVariantMap({{"day", 20}, {"enabled", true}}));
    EXPECT_EQ(cells[6 + 20], QVariantMap({{"day", 21}, {"enabled", false}}));

    page.chooseYear(2007);
    // 20 March 2007 would lie before the first date, so the choice of the year is raised to 31
    // December.
    EXPECT_EQ(page.dateText(), "2007-12-31");
    EXPECT_FALSE(page.hasPreviousMonth());
}

TEST(Icons, StyledNamesFindTheNearestGlyph) {
    IconFont font;
    // A style ending gives way to the nearest name the font has: "bookmark_outlined" finds an
    // outline glyph of its own, while "movie_outlined" falls back to the plain "movie".
    for (const auto& [name, ligature] : {std::pair{"play_arrow_rounded", "play_arrow"},
                                         {"bookmark_outlined", "bookmark_outline"},
                                         {"movie_outlined", "movie"},
                                         {"info_outline_rounded", "info_outline"}})
        EXPECT_EQ(font.ligature(name).toStdString(), ligature);
}

} // namespace
} // namespace sv::test
