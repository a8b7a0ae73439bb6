#pragma once

#include "core/language/ko_en_text.h"
#include "desktop/lookup/pc_lookup.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The model of a desktop page. Its `changed` also fires on an operator's edit and on new published content.
class PcModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit PcModel(ScreenContext context) : ScreenModel(std::move(context)), lookup_(service<PcLookup>()) {
        follow(lookup_, &PcLookup::changed);
    }

    QString pcTr(const QString& korean, const QString& english) const {
        return lookup_.pcTr(korean, english);
    }
    QString pcTr(const KoEnText& text) const { return pcTr(text.korean, text.english); }
    QString pcMedia(const QString& key, const QString& slot, const QString& fallback) const {
        return lookup_.pcMedia(key, slot, fallback);
    }
    bool pcHidden(const QString& key) const { return lookup_.pcHidden(key); }

protected:
    PcLookup& lookup() const { return lookup_; }

private:
    PcLookup& lookup_;
};

} // namespace sv
