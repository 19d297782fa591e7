#include "support/texts.h"

#include <limits>

namespace corvalen {

QString utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString kitText(std::string_view english) {
    const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
    return QCoreApplication::translate("Kit", key.constData());
}

QString kitText(const Phrase& phrase) {
    const QString pattern = kitText(phrase.pattern);
    QString out;
    out.reserve(pattern.size());
    // One pass, so that a name holding "%2" is put in as it is.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar next = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
        const int index = next >= u'1' && next <= u'9' ? next.unicode() - u'1' : -1;
        if (pattern.at(i) == u'%' && index >= 0 && static_cast<size_t>(index) < phrase.args.size()) {
            const Phrase::Arg& arg = phrase.args[static_cast<size_t>(index)];
            out += arg.isLabel ? kitText(arg.text) : utf8Text(arg.text);
            ++i;
        } else {
            out += pattern.at(i);
        }
    }
    return out;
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
