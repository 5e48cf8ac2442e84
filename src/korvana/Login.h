#pragma once

#include "platform/View.h"

namespace korvana {

// The sign-in view, the app's first view. Still empty: the sign-in form takes its place under the same name.
class Login : public platform::View
{
    Q_OBJECT

public:
    explicit Login(QWidget *parent = nullptr);
};

} // namespace korvana
