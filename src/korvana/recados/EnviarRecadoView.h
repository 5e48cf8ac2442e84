#pragma once

#include "platform/shell/View.h"

class QLabel;
class QProgressBar;

namespace controls {
class Button;
class TextArea;
} // namespace controls

namespace korvana::recados {

// Writing a note: a new one to the co-workers picked ({colaboradores, tipo "novo"}), or an answer to a note of the
// notes list (the note itself, its tipo "responder"), which goes to the note's sender alone. Sent public or private;
// an answer to a private note can only be private. The typed text goes out with its "<" and ">" escaped, as every
// typed text of the suite does, so that it never becomes mark-up for its readers.
//
// After a send the app shows a fresh notes list above the main menu. A failed send leaves the typed text and makes
// the view usable again, for another try.
class EnviarRecadoView : public platform::View
{
    Q_OBJECT

public:
    explicit EnviarRecadoView(QWidget *parent = nullptr);

    // Whether the view writes an answer (any tipo but "novo").
    bool resposta() const;

protected:
    void creationComplete() override;

private:
    void locSetRecados(const QString &privado);
    void lisSetRecados();
    void libera();

    QProgressBar *bi;
    QWidget *vExterno;
    QLabel *lblPara;
    controls::TextArea *txtRecado;
    controls::Button *inserirBtn;
    controls::Button *btnPrivado;
};

} // namespace korvana::recados
