#include "icons/Icon.h"
#include "icons/IconCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

using icons::Icon;
using icons::IconCatalogue;

namespace {

// The viewBox attribute of an SVG file's root element, as its four numbers; empty when there is none.
QList<double> viewBoxAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() != QLatin1String("svg"))
                return {};
            QList<double> numbers;
            const QStringList parts = xml.attributes()
                                          .value(QLatin1String("viewBox"))
                                          .toString()
                                          .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
            for (const QString &part : parts) {
                bool ok = false;
                numbers.append(part.toDouble(&ok));
                if (!ok)
                    return {};
            }
            return numbers;
        }
    }
    return {};
}

// The bounding rectangle of the pixels that are not fully transparent; null for a blank image.
QRect paintedRect(const QImage &image, int minimumAlpha = 1)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= minimumAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// What a widget paints itself, without the window background a top-level widget would get.
QImage paintedBy(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Share of pixels that differ noticeably between two images of the same size.
double differingShare(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int delta = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            if (delta > 48)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsCatalogued();
    void unknownNames();
    void icon_data();
    void icon();
    void variantDiffers_data();
    void variantDiffers();
    void widgetKeepsTheRatio();
    void widgetStretches();
    void widgetUnknownNamePaintsNothing();
    void imageHelper();
    void rendererIsShared();
    void logoSize();
};

void TestIcons::everyFileIsCatalogued()
{
    const QStringList names = IconCatalogue::names();
    QCOMPARE(names.size(), 80);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 80);
    QStringList files = QDir(QStringLiteral(":/icons/svg")).entryList(QDir::Files, QDir::Name);
    for (QString &file : files)
        file.chop(4);
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(files, sorted);
}

void TestIcons::unknownNames()
{
    for (const QString &name : {QStringLiteral("icn_nothing"), QStringLiteral("ICN_FORUM"), QString()}) {
        QVERIFY(!IconCatalogue::contains(name));
        QVERIFY(IconCatalogue::find(name) == nullptr);
        QVERIFY(IconCatalogue::viewBox(name).isEmpty());
        QVERIFY(IconCatalogue::resourcePath(name).isEmpty());
        QVERIFY(IconCatalogue::renderer(name) == nullptr);
    }
}

void TestIcons::icon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("box");
    auto rows = [](QSizeF box, std::initializer_list<const char *> names) {
        for (const char *name : names)
            QTest::newRow(name) << QString::fromLatin1(name) << box;
    };
    // clang-format off
    rows(QSizeF(100, 100), {
        "icn_helpdesk", "icn_helpdeskclick", "icn_helpdeskalerta",
        "icn_conhecimento", "icn_conhecimentoclick", "icn_conhecimentoalerta",
        "icn_forum", "icn_forumclick", "icn_forumalerta",
        "icn_solicitacoes", "icn_solicitacoesclick", "icn_solicitacoesalerta",
        "icn_comunicador", "icn_comunicadorclick", "icn_comunicadoralerta",
        "icn_tarefas", "icn_tarefasclick", "icn_tarefasalerta",
        "icn_recados", "icn_recadosclick", "icn_recadoalerta",
        "icn_usuarios", "icn_usuariosclick",
        "icn_clientes", "icn_clientesclick"});
    rows(QSizeF(276.595, 55), {
        "btn_verde", "btn_verde_down", "btn_azul", "btn_azul_down",
        "btn_laranja", "btn_laranja_down", "btn_cancelados", "btn_cancelados_down"});
    rows(QSizeF(55, 55), {
        "icn_ativos", "icn_ativos_down", "icn_pausados", "icn_pausados_down",
        "icn_cancelados", "icn_cancelados_down", "icn_concluido", "icn_concluido_down",
        "icn_recado", "icn_recado_down", "icn_departamento",
        "icn_selecionar_tudo", "icn_selecionar_nenhum", "icn_enviar"});
    rows(QSizeF(200, 200), {
        "pcnt0", "pcnt25", "pcnt50", "pcnt75", "pcnt100",
        "seta_drop_baixo", "seta_drop_cima", "grey_arrow_drop_down", "grey_arrow_drop_up",
        "icn_setadown", "icn_setaup",
        "folder", "arrow", "file",
        "privadoOn", "privadoOff", "favoritosOn", "favoritosOff",
        "checkbox", "checkbox_limpo",
        "icn_user_on_off", "icn_nova_mensagem", "calendar", "icn_conectar", "icn_arquivados",
        "icn_nao_arquivados", "icn_empresas", "icn_privado", "responder", "clock"});
    rows(QSizeF(1100, 400), {"logo_korvana"});
    rows(QSizeF(100, 75), {"actionbar_background"});
    rows(QSizeF(40, 60), {"star_icon"});
    // clang-format on
}

void TestIcons::icon()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, box);

    QVERIFY(IconCatalogue::contains(name));
    QCOMPARE(IconCatalogue::viewBox(name), box);
    const QString path = IconCatalogue::resourcePath(name);
    QCOMPARE(path, QStringLiteral(":/icons/svg/%1.svg").arg(name));
    QVERIFY2(QFile::exists(path), qPrintable(path));

    // The file says what the catalogue says, digit for digit.
    const QList<double> attribute = viewBoxAttribute(path);
    QCOMPARE(attribute, (QList<double>{0, 0, box.width(), box.height()}));

    // It parses cleanly: any complaint of the SVG reader fails the row.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), box));

    // Drawn with a margin around the box: something is drawn, nothing spills outside the box, and the drawing
    // spans a fair part of the box rather than a corner of it.
    const double scale = 240.0 / std::max(box.width(), box.height());
    const int margin = 10;
    const QRectF target(margin, margin, box.width() * scale, box.height() * scale);
    QImage image(QSize(std::ceil(target.right()) + margin, std::ceil(target.bottom()) + margin), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, target);
    }
    const QRect painted = paintedRect(image);
    QVERIFY2(!painted.isNull(), "draws nothing");
    const QRectF allowed = target.adjusted(-1, -1, 1, 1);
    QVERIFY2(allowed.contains(QRectF(painted)),
             qPrintable(QStringLiteral("paints %1,%2 %3x%4 outside the box")
                            .arg(painted.x())
                            .arg(painted.y())
                            .arg(painted.width())
                            .arg(painted.height())));
    const QRect solid = paintedRect(image, 128);
    QVERIFY(solid.width() >= 0.4 * target.width());
    QVERIFY(solid.height() >= 0.4 * target.height());
}

void TestIcons::variantDiffers_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("base");
    const char *pairs[][2] = {
        {"icn_helpdeskclick", "icn_helpdesk"},
        {"icn_helpdeskalerta", "icn_helpdesk"},
        {"icn_conhecimentoclick", "icn_conhecimento"},
        {"icn_conhecimentoalerta", "icn_conhecimento"},
        {"icn_forumclick", "icn_forum"},
        {"icn_forumalerta", "icn_forum"},
        {"icn_solicitacoesclick", "icn_solicitacoes"},
        {"icn_solicitacoesalerta", "icn_solicitacoes"},
        {"icn_comunicadorclick", "icn_comunicador"},
        {"icn_comunicadoralerta", "icn_comunicador"},
        {"icn_tarefasclick", "icn_tarefas"},
        {"icn_tarefasalerta", "icn_tarefas"},
        {"icn_recadosclick", "icn_recados"},
        {"icn_recadoalerta", "icn_recados"},
        {"icn_usuariosclick", "icn_usuarios"},
        {"icn_clientesclick", "icn_clientes"},
        {"btn_verde_down", "btn_verde"},
        {"btn_azul_down", "btn_azul"},
        {"btn_laranja_down", "btn_laranja"},
        {"btn_cancelados_down", "btn_cancelados"},
        {"icn_ativos_down", "icn_ativos"},
        {"icn_pausados_down", "icn_pausados"},
        {"icn_cancelados_down", "icn_cancelados"},
        {"icn_concluido_down", "icn_concluido"},
        {"icn_recado_down", "icn_recado"},
        {"privadoOff", "privadoOn"},
        {"favoritosOff", "favoritosOn"},
    };
    for (const auto &pair : pairs)
        QTest::newRow(pair[0]) << QString::fromLatin1(pair[0]) << QString::fromLatin1(pair[1]);
}

void TestIcons::variantDiffers()
{
    QFETCH(QString, variant);
    QFETCH(QString, base);
    QCOMPARE(IconCatalogue::viewBox(variant), IconCatalogue::viewBox(base));
    // At a tile's or a list row's size, a person must see the change, not just a few pixels of it.
    for (const QSize &size : {QSize(96, 96), QSize(32, 32)}) {
        const QImage a = Icon::image(variant, size);
        const QImage b = Icon::image(base, size);
        const double share = differingShare(a, b);
        QVERIFY2(share > 0.05,
                 qPrintable(QStringLiteral("only %1 of the pixels differ at %2 px").arg(share).arg(size.width())));
    }
}

void TestIcons::widgetKeepsTheRatio()
{
    // A 40 x 60 drawing in a square widget: full height, centred, two thirds of the width.
    Icon icon(QStringLiteral("star_icon"));
    QCOMPARE(icon.iconName(), QStringLiteral("star_icon"));
    QCOMPARE(icon.sizeHint(), QSize(40, 60));
    icon.resize(180, 180);
    const QRect painted = paintedRect(paintedBy(icon));
    QVERIFY(!painted.isNull());
    QVERIFY2(painted.left() >= 30 && painted.right() <= 150, "star drawn outside its centred 120 x 180 column");

    // A wide drawing in a tall widget: the logo keeps 11:4 and sits in the middle band.
    icon.setIconName(QStringLiteral("logo_korvana"));
    icon.resize(IconCatalogue::logoSize(false).width(), 200);
    const QRect logo = paintedRect(paintedBy(icon));
    QVERIFY(!logo.isNull());
    QVERIFY(logo.top() >= 70 && logo.bottom() <= 130);
}

void TestIcons::widgetStretches()
{
    // The action bar's background fills the whole bar, whatever its width.
    Icon icon(QStringLiteral("actionbar_background"));
    icon.setAspectRatioMode(Qt::IgnoreAspectRatio);
    icon.resize(400, 66);
    const QImage image = paintedBy(icon);
    QCOMPARE(paintedRect(image, 200), image.rect());
}

void TestIcons::widgetUnknownNamePaintsNothing()
{
    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette palette = ground.palette();
    palette.setColor(QPalette::Window, Qt::green);
    ground.setPalette(palette);
    ground.resize(50, 50);
    Icon icon(QStringLiteral("icn_forum"), &ground);
    icon.resize(50, 50);
    const QImage drawn = ground.grab().toImage();
    icon.setIconName(QStringLiteral("icn_missing"));
    QCOMPARE(icon.sizeHint(), QSize());
    const QImage blank = ground.grab().toImage();
    QVERIFY(drawn != blank);
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            QCOMPARE(blank.pixelColor(x, y), QColor(Qt::green));
    // A picture is never a target of its own: taps reach the button below it.
    QVERIFY(icon.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestIcons::imageHelper()
{
    const QImage forum = Icon::image(QStringLiteral("icn_forum"), QSize(24, 24));
    QCOMPARE(forum.size(), QSize(24, 24));
    QVERIFY(forum.hasAlphaChannel());
    QVERIFY(!paintedRect(forum).isNull());

    // A face in a square keeps its ratio: a band of about 24 x 4.8 across the middle.
    const QRect face = paintedRect(Icon::image(QStringLiteral("btn_azul"), QSize(24, 24)));
    QVERIFY(face.height() <= 7 && face.width() >= 23);

    const QImage missing = Icon::image(QStringLiteral("icn_missing"), QSize(24, 24));
    QCOMPARE(missing.size(), QSize(24, 24));
    QVERIFY(paintedRect(missing).isNull());
    QVERIFY(Icon::image(QStringLiteral("icn_forum"), QSize()).isNull());
    QCOMPARE(Icon::pixmap(QStringLiteral("calendar"), QSize(16, 16)).size(), QSize(16, 16));
}

void TestIcons::rendererIsShared()
{
    QSvgRenderer *forum = IconCatalogue::renderer(QStringLiteral("icn_forum"));
    QVERIFY(forum != nullptr);
    QVERIFY(forum->isValid());
    QCOMPARE(IconCatalogue::renderer(QStringLiteral("icn_forum")), forum);
    QVERIFY(IconCatalogue::renderer(QStringLiteral("icn_forumclick")) != forum);
}

void TestIcons::logoSize()
{
    QCOMPARE(IconCatalogue::logoSize(true), QSize(440, 160));
    QCOMPARE(IconCatalogue::logoSize(false), QSize(165, 60));
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
