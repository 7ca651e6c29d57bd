// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "ReadingReport.h"

#include "ReadingComposer.h"
#include "BirthDateRules.h"
#include "BirthEntry.h"
#include "SignCatalogue.h"

QString readingReportHtml(const BirthEntry &entry, const ComposedReading &reading)
{
    const std::array<QString, 12> &captions = readingCaptions();
    const SignCatalogue &c = SignCatalogue::instance();
    const int i = reading.signIndex;

    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<p style=\"font-size:14pt\"><b>Qel Vexora reading for %1</b></p>")
                .arg(entry.name.toHtmlEscaped());
    html += QStringLiteral("<p>Born on %1 %2 %3</p>")
                .arg(entry.day)
                .arg(BirthDateRules::monthName(entry.month).toHtmlEscaped())
                .arg(entry.year);
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (int f = 0; f < ReadingPlace::Facts; ++f)
        html += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td valign=\"top\">%2</td></tr>")
                    .arg(captions[size_t(f)], reading.facts[size_t(f)].toHtmlEscaped());
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p><b>%1</b><br>%2</p>")
                .arg(captions[ReadingPlace::PositiveTraits], reading.positiveTraits.toHtmlEscaped());
    html += QStringLiteral("<p><b>%1</b><br>%2</p>")
                .arg(captions[ReadingPlace::NegativeTraits], reading.negativeTraits.toHtmlEscaped());
    html += QStringLiteral("<p>%1<b>%2</b>%3</p>")
                .arg(c[i].flagTextPrefix.toHtmlEscaped(), c[i].flagTitle.toHtmlEscaped(),
                     c[i].flagDescription.toHtmlEscaped());
    html += QStringLiteral("</body></html>");
    return html;
}
