import QtQuick
import Corvalen

// A filled button in its tint with white text: ThemedButton's primary role, under the name the first views
// used.
ThemedButton {
    role: "primary"
}
