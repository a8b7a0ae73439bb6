pragma Singleton
import QtQuick
import Starvale.Desktop

// The labels and pictures of the desktop pages. A binding that calls these follows the language, the operator's
// edits and the published content.
PcBinding {
    id: pc

    function tr(korean: string, english: string): string {
        return pc.lookUpText(korean, english, pc.revision);
    }

    function media(key: string, slot: string, fallback: string): string {
        return pc.lookUpMedia(key, slot, fallback, pc.revision);
    }

    function hidden(key: string): bool {
        return pc.lookUpHidden(key, pc.revision);
    }
}
