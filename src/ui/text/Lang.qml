pragma Singleton
import QtQuick
import Starvale.Ui

// Texts in the current language. The functions read `code`, so a binding that calls them follows a change.
LanguageBinding {
    id: language

    function tr(source: string): string {
        return language.translate(source, language.code);
    }

    function koEn(korean: string, english: string): string {
        return language.code === "ko" ? korean : english;
    }

    // The translation, or the English text where the tables have none for a language other than Korean.
    function trOrEnglish(korean: string, english: string): string {
        const translated = language.translate(korean, language.code);
        return language.code !== "ko" && translated === korean ? english : translated;
    }
}
