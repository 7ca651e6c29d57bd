// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WebAddresses.h"

#include <vector>

namespace WebAddresses {

namespace {
bool startsWith(QStringView text, qsizetype at, QLatin1StringView prefix)
{
    return text.mid(at, prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

// Length of the scheme part at `at`: "http://", "https://" or "www."; 0 for none.
qsizetype prefixAt(QStringView text, qsizetype at)
{
    for (QLatin1StringView prefix :
         {QLatin1StringView("http://"), QLatin1StringView("https://"), QLatin1StringView("www.")}) {
        if (startsWith(text, at, prefix))
            return prefix.size();
    }
    return 0;
}

// A character that glues a would-be address to the word before it.
bool gluedBefore(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'.' || c == u'-' || c == u'/';
}

bool endsAddress(QChar c)
{
    return c.isSpace() || c == u'<' || c == u'>' || c == u'"' || c == QChar::ObjectReplacementCharacter
        || c == QChar::Null;
}

bool isTrailingPunctuation(QChar c)
{
    return QStringView(u".,;:!?)]}'").contains(c);
}

// Which closing brackets of a run of text close one opened before them in
// the run ("…/Aries_(astrology)"); a closing bracket with nothing open of
// its kind pairs with nothing. One pass over the run.
class Brackets
{
public:
    explicit Brackets(QStringView run)
        : m_closesOne(size_t(run.size()), false)
    {
        qsizetype open[3] = {};
        for (qsizetype at = 0; at < run.size(); ++at) {
            if (const int kind = opening(run[at]); kind >= 0) {
                ++open[kind];
            } else if (const int kind = closing(run[at]); kind >= 0 && open[kind] > 0) {
                --open[kind];
                m_closesOne[size_t(at)] = true;
            }
        }
    }
    // Such a bracket ending an address belongs to it; any other is the sentence's.
    bool closesOneInside(qsizetype at) const { return m_closesOne[size_t(at)]; }

private:
    static int opening(QChar c) { return c == u'(' ? 0 : c == u'[' ? 1 : c == u'{' ? 2 : -1; }
    static int closing(QChar c) { return c == u')' ? 0 : c == u']' ? 1 : c == u'}' ? 2 : -1; }
    std::vector<bool> m_closesOne;
};

// The address whose shown text is `shown` and whose part after the scheme starts at `hostStart`.
QString addressFor(QStringView shown, qsizetype hostStart)
{
    qsizetype hostEnd = hostStart;
    while (hostEnd < shown.size() && shown[hostEnd] != u'/' && shown[hostEnd] != u'?' && shown[hostEnd] != u'#')
        ++hostEnd;
    const QStringView host = shown.mid(hostStart, hostEnd - hostStart);
    if (host.isEmpty() || host.contains(u'\\') || host.contains(u'@'))
        return {};
    const QString full = shown.startsWith(QLatin1StringView("www."), Qt::CaseInsensitive)
        ? QStringLiteral("http://") + shown.toString()
        : shown.toString();
    return full.left(MaxAddressLength);
}
} // namespace

QList<AddressRange> findAddresses(QStringView text)
{
    QList<AddressRange> found;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype prefix = (i == 0 || !gluedBefore(text[i - 1])) ? prefixAt(text, i) : 0;
        if (prefix == 0) {
            ++i;
            continue;
        }
        qsizetype end = i + prefix;
        while (end < text.size() && !endsAddress(text[end]))
            ++end;
        qsizetype shownEnd = end;
        const Brackets brackets(text.mid(i, end - i));
        while (shownEnd > i + prefix && isTrailingPunctuation(text[shownEnd - 1])
               && !brackets.closesOneInside(shownEnd - 1 - i))
            --shownEnd;
        const QStringView shown = text.mid(i, shownEnd - i);
        const qsizetype hostStart = startsWith(shown, 0, QLatin1StringView("www.")) ? 0 : prefix;
        if (shown.size() > prefix) {
            if (const QString address = addressFor(shown, hostStart); !address.isEmpty())
                found.append({int(i), int(shown.size()), address});
        }
        i = end; // the rest of this run of text is no new address
    }
    return found;
}

} // namespace WebAddresses
