// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// A focused push button answers Enter and Return as it answers Space, on
// every window alike. No button becomes the window's default button, so
// Enter anywhere else does not press one.
#include <initializer_list>

class QPushButton;

void answerEnterWhenFocused(std::initializer_list<QPushButton *> buttons);
