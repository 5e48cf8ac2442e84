#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace comum::telefone {

// Turns a stored phone number into display text by a mask of "#" places.
//
// formatar() picks the mask from the number of characters of the stored text and the application's language (the
// masks of 7 to 13 characters place every character of the text; any other length takes fifteen places, so a text of
// fifteen characters shows unchanged), with no area code and the mask characters "()#- ".
//
// format() puts the value's characters into the places of formatString, from the left, copying the other mask
// characters. A value whose length differs from the number of places first loses its first "(", ")", blank and "-"
// and is read as a whole number, as text: leading zeros and a leading "+" go, every digit stays. A value that is not
// a whole number then is given back unchanged.
class PhoneFormatter
{
public:
    // The settings, with the toolkit's defaults.
    int areaCode = -1; // -1: none
    QString areaCodeFormat = QStringLiteral("(###) ");
    QString formatString = QStringLiteral("(###) ###-####");
    QString validPatternChars = QStringLiteral("+()#- .");

    // The error of the last format(): "" when it succeeded, else one of the two texts below.
    QString error;
    QString defaultInvalidValueError = QStringLiteral("Invalid value");
    QString defaultInvalidFormatError = QStringLiteral("Invalid format");

    // The display text of a stored number; "" for none or "".
    QString formatar(const platform::Value &numero);
    QString format(const platform::Value &value);
    // The value as text without its first "(", first ")", first blank and first "-"; "" for none.
    static QString getTelefone(const platform::Value &value);

    // The mask formatar() takes for a stored text of that many characters in that language.
    static QString mascara(qsizetype caracteres, bool ingles);
};

} // namespace comum::telefone
