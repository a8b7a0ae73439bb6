pragma Singleton
import QtQuick
import Starvale.Ui

// Texts in the current language. Both functions read `code`, so a binding that calls them follows a change.
LanguageBinding {
    id: language

    function tr(source: string): string {
        return language.translate(source, language.code);
    }

    function koEn(korean: string, english: string): string {
        return language.code === "ko" ? korean : english;
    }
}
