// corvalen-app: the desktop application, or with "--background-scan" the headless scheduled scan.
#include <QtQml/QQmlExtensionPlugin>

#include "entry.h"

Q_IMPORT_QML_PLUGIN(CorvalenPlugin)

int main(int argc, char** argv) {
    return corvalen::Entry::main(argc, argv);
}
