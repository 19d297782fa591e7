#include "support/texts.h"

#include <limits>

#include "support/paths.h"
#include "support/size_text.h"

namespace corvalen {

QString utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString lastPathComponent(std::string_view path) {
    return utf8Text(lastComponent(withoutTrailingSlashes(path)));
}

QString kitText(std::string_view english) {
    const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
    return QCoreApplication::translate("Kit", key.constData());
}

QString kitText(const Phrase& phrase) {
    // The engine's own fill, on the translated pattern and labels.
    Phrase shown{kitText(phrase.pattern).toStdString(), {}};
    for (const Phrase::Arg& arg : phrase.args)
        shown.args.push_back({arg.isLabel ? kitText(arg.text).toStdString()
                              : arg.bytes ? bytes(*arg.bytes).toStdString()
                                          : arg.text});
    return utf8Text(shown.filled());
}

QString withCount(QString text, qint64 count) {
    return text.replace(QLatin1String("%lld"), QString::number(count));
}

QString countText(const char* key, qint64 count) {
    // Qt's plural forms are chosen by an int; counts beyond it keep the last form's choice.
    const int n = count > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                  : count < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                            : static_cast<int>(count);
    return withCount(QCoreApplication::translate("Corvalen", key, nullptr, n), count);
}

}  // namespace corvalen
