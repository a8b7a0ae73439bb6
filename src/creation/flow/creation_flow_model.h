#pragma once

#include "creation/flow/creation_draft.h"
#include "routes/creation_routes.h"
#include "ui/navigation/screen_model.h"

#include <QVariant>

namespace sv {

/// The creation wizard: a member or a guest says what they want, over seven stages, before a studio opens.
/// Every choice goes into the creation draft, which is saved in the account store after each of them, so
/// that the wizard reopens where it was left.
///
/// One action runs at a time (`run`): a second one started meanwhile is dropped. The coach list, the style's
/// template page and the sign-in wait outside it, so the page is idle while they are open.
class CreationFlowModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString stage READ stage NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString shortTitle READ shortTitle NOTIFY changed)
    Q_PROPERTY(bool sameOwner READ sameOwner NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool guest READ isGuest CONSTANT)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    Q_PROPERTY(QStringList problems READ problems NOTIFY changed)
    Q_PROPERTY(QVariant pageGuide READ pageGuide NOTIFY changed)
    Q_PROPERTY(QStringList notes READ notes NOTIFY changed)
    Q_PROPERTY(QString mood READ mood NOTIFY changed)
    Q_PROPERTY(QString outcome READ outcome NOTIFY changed)
    Q_PROPERTY(bool asksOutcome READ asksOutcome NOTIFY changed)
    Q_PROPERTY(bool canSeeCoach READ canSeeCoach NOTIFY changed)
    Q_PROPERTY(QString photoPath READ photoPath NOTIFY changed)
    Q_PROPERTY(QString tasteFilter READ tasteFilter NOTIFY changed)
    Q_PROPERTY(QVariantList tasteExamples READ tasteExamples NOTIFY changed)
    Q_PROPERTY(QString personalRequest READ personalRequest NOTIFY changed)
    Q_PROPERTY(double tasteScroll READ tasteScroll NOTIFY changed)
    Q_PROPERTY(QVariant coach READ coachProperty NOTIFY changed)
    Q_PROPERTY(bool hasCoach READ hasCoach NOTIFY changed)
    Q_PROPERTY(int stageShown READ stageShown NOTIFY changed)
    Q_PROPERTY(QString coachNote READ coachNote NOTIFY changed)
    Q_PROPERTY(QVariantList styles READ styles NOTIFY changed)
    Q_PROPERTY(QString styleTitle READ styleTitle NOTIFY changed)
    Q_PROPERTY(QString stylePoster READ stylePoster NOTIFY changed)
    Q_PROPERTY(QString outcomeLabel READ outcomeSource NOTIFY changed)
    Q_PROPERTY(QString destinationLabel READ destinationLabel NOTIFY changed)
    Q_PROPERTY(bool destinationIsNext READ destinationIsNext NOTIFY changed)
    Q_PROPERTY(bool training READ isTraining NOTIFY changed)
    Q_PROPERTY(QString adviceKey READ adviceKey NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* advice READ advice NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* selectionButton READ selectionButton CONSTANT)
    Q_PROPERTY(QStringList tasteCategories READ tasteCategories CONSTANT)
    Q_PROPERTY(QVariantList firstImageSamples READ firstImageSamples NOTIFY changed)

public:
    CreationFlowModel(ScreenContext context, CreationFlowRoute route);

    const CreationDraft& draft() const { return draft_; }
    /// The store key of this page's drafts.
    const QString& key() const { return key_; }
    /// The account shown is the one that opened the page.
    bool sameOwner() const;

    QString stage() const { return draft_.stage(); }
    QString title() const;
    QString shortTitle() const;
    bool isBusy() const { return showsBusy(busy_); }
    bool isGuest() const { return !isMember(); }
    bool consent() const { return consent_; }
    void setConsent(bool consent);
    /// Source texts for the error bubble: the last failure, then the missing-photo notice.
    QStringList problems() const;
    /// "pageKey", "partner", "korean", "english"; empty on the preview stage.
    QVariant pageGuide() const;
    /// The stage's source texts above its content.
    QStringList notes() const;

    QString mood() const { return draft_.text("mood"); }
    QString outcome() const { return draft_.text("outcome"); }
    bool asksOutcome() const { return !isTrueAt(draft_.record(), "purposeExplicit"); }
    bool canSeeCoach() const { return !showsBusy(busy_) && !mood().isEmpty() && !outcome().isEmpty(); }
    /// The stored photo, or empty.
    QString photoPath() const { return draft_.text("sourceFile"); }
    QString tasteFilter() const {
        // Fixed: the key of the filter that shows every example
        return draft_.text("tasteFilter").isEmpty() ? "전체" : draft_.text("tasteFilter");
    }
    /// The examples that the filter shows: "id", "label", "asset", "picked".
    QVariantList tasteExamples() const;
    QString personalRequest() const { return draft_.text("personalRequest"); }
    double tasteScroll() const { return numberAt(draft_.record(), "tasteScroll").value_or(0); }

    /// The effective coach's profile, or empty when the roster has none.
    QVariantMap coach() const;
    QVariant coachProperty() const { return coach(); }
    bool hasCoach() const { return !coach().isEmpty(); }
    /// Counts the moves between stages, after which the list scrolls.
    int stageShown() const { return stageShown_; }
    QString coachNote() const;
    /// The three main styles: "id", "title", "poster".
    QVariantList styles() const;
    QString styleTitle() const;
    /// Empty without a style.
    QString stylePoster() const;
    /// The outcome's source text; empty for none.
    QString outcomeSource() const { return outcomeLabel(outcome()); }
    QString destinationLabel() const;
    bool destinationIsNext() const { return !photoPath().isEmpty() && outcome() != u"training"; }
    bool isTraining() const { return outcome() == u"training"; }
    /// Changes with every new state of the inputs, so that each one gets its own advice.
    QString adviceKey() const { return draft_.id() + ":" + QString::number(draft_.revision()); }
    /// The survey coaching card of the advice stage, for a member; made anew for each state of the inputs.
    ScreenModel* advice();
    QVariantList firstImageSamples() const;
    ScreenModel* selectionButton() const { return selectionButton_; }
    QStringList tasteCategories() const;
    /// The answers of the mood or the outcome question: "value", "label", "image".
    Q_INVOKABLE QVariantList choices(const QString& key) const;

    Q_INVOKABLE void choose(const QString& key, const QString& value);
    Q_INVOKABLE void chooseFilter(const QString& category);
    Q_INVOKABLE void toggleExample(const QString& id);
    Q_INVOKABLE void clearExamples();
    Q_INVOKABLE void editRequest(const QString& text);
    Q_INVOKABLE void rememberTasteScroll(double offset);
    Q_INVOKABLE void move(const QString& stage);
    Q_INVOKABLE void changeCoach() { launch(pickCoach()); }
    Q_INVOKABLE void selectStyle(const QString& id) { launch(confirmStyle(id)); }
    Q_INVOKABLE void openDestination();
    Q_INVOKABLE void upload();
    Q_INVOKABLE void signInForAdvice() { launch(handOverToSignIn()); }
    Q_INVOKABLE void showSixScenes() { launch(previewSixScenes()); }
    /// The stored photo cannot be shown.
    Q_INVOKABLE void sourceMissing();
    /// The member has changed the style selection through the button on the page.
    Q_INVOKABLE void importSelection();

    bool mayGoBack() override;

    /// Runs one action under the busy flag and shows its failure.
    Task<> run(std::function<Task<>()> action);
    /// Stores a copy of the draft under the page's key, unless it is stored already as it is.
    Task<> save();

private:
    void start() override;
    void redraw() { emit changed(); }
    void showStage() {
        ++stageShown_;
        redraw();
    }

    Task<> chooseNow(QString key, QString value);
    Task<> setFilterNow(QString category);
    Task<> changeTasteImages(Json images);
    Task<> moveNow(QString stage);
    Task<> pickCoach();
    Task<> confirmStyle(QString id);
    Task<> openDestinationNow();
    Task<> uploadNow();
    Task<> handOverToSignIn();
    Task<> previewSixScenes();
    Task<> saveQuietly();

    CreationFlowRoute route_;
    QString owner_;
    QString key_;
    CreationDraft draft_;
    bool busy_ = false;
    bool consent_ = false;
    /// A source text, or a failure's own message.
    QString error_;
    QString missingNotice_;
    QString missingFor_;
    Timer requestSave_;
    int stageShown_ = 0;
    ScreenModel* advice_ = nullptr;
    ScreenModel* selectionButton_ = nullptr;
    QString adviceFor_;
};

} // namespace sv
