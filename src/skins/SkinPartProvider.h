#pragma once

#include <QString>

class QWidget;

namespace skins {

// A host whose look holds controls that belong to the host's own layer (the combo box's text field is the app's
// text input, which the looks cannot build): the look asks the host for such a part by name when it builds its
// content, and takes whatever comes back as that part. Null: the look goes without the part.
class SkinPartProvider
{
public:
    virtual ~SkinPartProvider() = default;
    virtual QWidget *createSkinPart(const QString &name) = 0;
};

} // namespace skins
