// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The promotional link labels that several windows carry (wording in web/Wording).
#include <QColor>
#include <QString>

class QGroupBox;
class QWidget;
class LinkLabel;

namespace Promotion {

struct BrandLabels
{
    QGroupBox *frame = nullptr;
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;
};

LinkLabel *addForumLink(QWidget *parent, int left, int top, int width, int height, const QColor &color);

// fraFullBrand with its two labels on the same rectangle; lblFullBrand starts in front.
BrandLabels addBrandFrame(QWidget *parent, int left, int top, int width, int height, int labelLeft, int labelTop,
                          int labelWidth, int labelHeight, const QColor &textColor, const QColor &background);

// Only the label in front is seen, so only it is shown to mouse and screen reader.
void bringToFront(LinkLabel *front, LinkLabel *behind);

} // namespace Promotion
