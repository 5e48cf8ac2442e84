#include "korvana/Login.h"

namespace korvana {

Login::Login(QWidget *parent)
    : View(parent)
{ }

} // namespace korvana
