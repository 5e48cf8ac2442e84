#pragma once

#include "platform/wire/Value.h"

#include <QWidget>

#include <array>

namespace controls {

class Image;

// A rating of 0 to 5 stars in a row, full width, vertically centred, a hand cursor over it. A tap on star 1 puts
// the others out and flips it (the rating 1 when it is now lit, else 0); a tap on star k from 2 to 5 lights stars 1
// to k and puts the rest out (the rating k). A disabled list takes no taps.
class StarList : public QWidget
{
    Q_OBJECT

public:
    explicit StarList(QWidget *parent = nullptr);

    Image *btnStar1() const { return m_stars[0]; }
    Image *btnStar2() const { return m_stars[1]; }
    Image *btnStar3() const { return m_stars[2]; }
    Image *btnStar4() const { return m_stars[3]; }
    Image *btnStar5() const { return m_stars[4]; }
    // Star k (1 to 5).
    Image *star(int k) const { return m_stars[size_t(k - 1)]; }

    int rating() const { return m_rating; }
    // Clears the stars, then taps the star the value's text names ("1" to "5"); any other value leaves 0.
    void setValue(const platform::Value &value);
    void limpaCampos();
    // The rating as text, "0" to "5".
    QString resultado() const { return QString::number(m_rating); }

    // Runs the tap rule for star k (1 to 5), as a tap on it does.
    void tap(int k);

private:
    std::array<Image *, 5> m_stars{};
    int m_rating = 0;
};

} // namespace controls
