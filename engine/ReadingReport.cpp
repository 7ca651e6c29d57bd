// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "ReadingReport.h"

#include "BirthDateRules.h"
#include "BirthEntry.h"
#include "ReadingComposer.h"

#include <QCoreApplication>

QString readingReportHtml(const BirthEntry &entry, const ComposedReading &reading)
{
    // The captions are in the language installed now, the same one the composed facts were
    // translated into.
    const std::array<QString, 12> captions = readingCaptions();

    QString html = QStringLiteral("<html><body>");
    // The name is placed into the translated title before escaping, so markup typed in a name is
    // escaped along with the title.
    html += QStringLiteral("<p style=\"font-size:14pt\"><b>%1</b></p>")
                .arg(QCoreApplication::translate("ReadingReport", "Qel Vexora reading for %1")
                         .arg(entry.name)
                         .toHtmlEscaped());
    // For a month outside 1-12 this is empty, which leaves a gap in the birth line.
    const QString month = BirthDateRules::shownMonthName(entry.month);
    // Some languages write the first of a month with a form of its own ("1er", "1º").
    const QString born = entry.day == 1
        ? QCoreApplication::translate("ReadingReport", "Born on 1 %1 %2").arg(month).arg(entry.year)
        : QCoreApplication::translate("ReadingReport", "Born on %1 %2 %3").arg(entry.day).arg(month).arg(entry.year);
    html += QStringLiteral("<p>%1</p>").arg(born.toHtmlEscaped());
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    // Row f pairs caption f with fact f for all ten facts. Only the fact text is escaped.
    for (int f = 0; f < ReadingPlace::Facts; ++f)
        html += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td valign=\"top\">%2</td></tr>")
                    .arg(captions[size_t(f)], reading.facts[size_t(f)].toHtmlEscaped());
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p><b>%1</b><br>%2</p>")
                .arg(captions[ReadingPlace::PositiveTraits], reading.positiveTraits.toHtmlEscaped());
    html += QStringLiteral("<p><b>%1</b><br>%2</p>")
                .arg(captions[ReadingPlace::NegativeTraits], reading.negativeTraits.toHtmlEscaped());
    const QString &flag = reading.flagParagraph;
    // The flag paragraph is split with the same lengths as flagParagraphAsRead. The bold title
    // takes the place of the blank run, and the pieces are not trimmed.
    html += QStringLiteral("<p>%1<b>%2</b>%3</p>")
                .arg(flag.left(reading.flagPrefixLength).toHtmlEscaped(), reading.flagTitle.toHtmlEscaped(),
                     flag.mid(reading.flagPrefixLength + reading.flagBlankRunLength).toHtmlEscaped());
    html += QStringLiteral("</body></html>");
    return html;
}
