// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QLabel>

// A label that opens something when clicked: pointing-hand pointer, no other
// hover effect. A click is a left press and release on the label. Screen
// readers are told it is a link.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // What a click does; a screen reader's press action comes here.
    void activate();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
