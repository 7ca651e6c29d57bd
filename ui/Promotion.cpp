// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Promotion.h"

#include "Controls.h"
#include "Launchers.h"
#include "LinkLabel.h"
#include "web/WebLinks.h"
#include "web/Wording.h"

#include <QGroupBox>

namespace Promotion {

// A screen reader hears, beside the label's text, that activating it opens the given page in the
// browser.
static void describeLink(LinkLabel *label, WebLinks::Page page)
{
    label->setAccessibleDescription(opensInBrowser(page));
}

LinkLabel *addForumLink(QWidget *parent, int left, int top, int width, int height, const QColor &color)
{
    auto *label = new LinkLabel(parent);
    label->setObjectName(QStringLiteral("Label61"));
    label->setText(Wording::forumInvitation());
    label->setFont(Controls::verdana(8.25, true, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    Controls::setTextColor(label, color);
    Controls::place(label, left, top, width, height);
    // The forum invitation is described as opening the home page.
    describeLink(label, WebLinks::Page::HomePage);
    return label;
}

BrandLabels addBrandFrame(QWidget *parent, int left, int top, int width, int height, int labelLeft, int labelTop,
                          int labelWidth, int labelHeight, const QColor &textColor, const QColor &background)
{
    BrandLabels brand;
    brand.frame = new QGroupBox(parent);
    brand.frame->setObjectName(QStringLiteral("fraFullBrand"));
    Controls::place(brand.frame, left, top, width, height);
    // An invalid background colour leaves the frame with its inherited background.
    if (background.isValid())
        Controls::setBackground(brand.frame, background);

    // Both labels are children of the frame and share the same font, alignment, text colour and
    // rectangle. They differ only in name, wording and target page.
    auto makeLabel = [&](const char *name, const QString &text, WebLinks::Page page) {
        auto *label = new LinkLabel(brand.frame);
        label->setObjectName(QString::fromLatin1(name));
        label->setText(text);
        label->setFont(Controls::verdana(8.25, true, true));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        Controls::setTextColor(label, textColor);
        // Without a given colour, the label still fills its own background from its palette, so
        // the frame does not show through it.
        if (background.isValid())
            Controls::setBackground(label, background);
        else
            label->setAutoFillBackground(true);
        Controls::place(label, labelLeft, labelTop, labelWidth, labelHeight);
        describeLink(label, page);
        return label;
    };
    brand.lblCobrand = makeLabel("lblCobrand", Wording::coBrandOffer(), WebLinks::Page::CoBrandPage);
    brand.lblFullBrand = makeLabel("lblFullBrand", Wording::fullBrandOffer(), WebLinks::Page::FullBrandPage);
    // The full-brand label starts visible and the co-brand label hidden, as the header promises.
    bringToFront(brand.lblFullBrand, brand.lblCobrand);
    return brand;
}

void bringToFront(LinkLabel *front, LinkLabel *behind)
{
    // Hiding the label behind removes it from mouse clicks and from screen readers. Raising the
    // front label keeps it above any sibling on the same rectangle.
    front->raise();
    front->setVisible(true);
    behind->setVisible(false);
}

} // namespace Promotion
