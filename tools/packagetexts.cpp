// Puts the package's texts, the desktop entry's and the AppStream metadata's, into their files
// in every language the game speaks: the Russian source and its translation from the game's own
// translation (the .qm lrelease makes of translations/buzilki_en.ts).
//
//   packagetexts ENGLISH.qm TEMPLATE OUTPUT
//
// In TEMPLATE, @RU:KEY@ stands for a text's Russian and @EN:KEY@ for its English; an XML output
// (its name ends in .xml) gets them escaped. Everything else is copied as it stands.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTranslator>

#include <cstdio>

namespace {

// Fills a template with texts in both languages and writes the result. Main loads the translation
// and reads the whole template into memory, then walks the table of texts, swapping both markers
// of each key for the Russian text and its looked-up English. Only when no marker is left does it
// open the output, so an earlier failure leaves an existing output file as it was. A wrong
// argument count returns 2, other failures 1.
struct PackageText {
    const char* key;
    const char* russian;
};

// QT_TRANSLATE_NOOP leaves each literal as it is and marks it for lupdate in the context
// "package". The Russian text is itself the lookup key, so changing even one character here needs
// the same change in the translation, or main stops with "no English for". Keep keys to capitals,
// digits and underscores, the characters the check for leftover markers knows.
const PackageText kTexts[] = {
    {"NAME", QT_TRANSLATE_NOOP("package", "Бузилки")},
    {"GENERIC_NAME", QT_TRANSLATE_NOOP("package", "Гонки по клеточкам")},
    {"COMMENT", QT_TRANSLATE_NOOP("package", "Гонки по клеточкам для 2–8 игроков за одной "
                                             "клавиатурой: базука, мины, ракеты и боевой свин")},
    {"KEYWORDS", QT_TRANSLATE_NOOP("package", "гонки;сшибайка;клеточки;бузилки;")},
    {"SUMMARY", QT_TRANSLATE_NOOP("package", "Гонки по клеточкам для 2–8 игроков за одной "
                                             "клавиатурой")},
    {"KEYWORD_RACE", QT_TRANSLATE_NOOP("package", "гонки")},
    {"KEYWORD_GRID", QT_TRANSLATE_NOOP("package", "клеточки")},
    {"DESCRIPTION_1",
     QT_TRANSLATE_NOOP("package",
                       "Бузилки — гонки по клеточкам для 2–8 игроков за одной клавиатурой и одним "
                       "окном. Поле — сетка узлов, каждый игрок — точка со скоростью: в свой ход "
                       "игрок нажимает клавишу цифровой клавиатуры, она меняет его скорость на "
                       "одну клетку в своём направлении, и игрок перемещается на новую скорость.")},
    {"DESCRIPTION_2",
     QT_TRANSLATE_NOOP("package",
                       "Кто вылетел за поле, выбывает; кто попал на другого игрока, выбивает его. "
                       "Побеждает последний оставшийся. В гонке есть базука, мины, ракеты и боевой "
                       "свин, по желанию включается магнитное поле. Интерфейс на русском и "
                       "английском языках.")},
};

QString escaped(const QString& text, bool xml)
{
    return xml ? text.toHtmlEscaped() : text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ENGLISH.qm TEMPLATE OUTPUT\n", argv[0]);
        return 2;
    }
    QTranslator english;
    if (!english.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "packagetexts: cannot read the translation %s\n", argv[1]);
        return 1;
    }
    QFile in(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "packagetexts: cannot read %s\n", argv[2]);
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    const QString output = QString::fromLocal8Bit(argv[3]);
    const bool xml = output.endsWith(QLatin1String(".xml"));

    // The closing @ is part of the marker, so KEYWORDS and KEYWORD_RACE can't be mistaken for each
    // other, whatever their order in the table.
    for (const PackageText& t : kTexts) {
        const QString source = QString::fromUtf8(t.russian);
        // An empty result means the lookup found nothing. This stops the run even if the template
        // never uses the key.
        const QString translated = english.translate("package", t.russian);
        if (translated.isEmpty()) {
            std::fprintf(stderr, "packagetexts: no English for %s\n", t.key);
            return 1;
        }
        text.replace(QStringLiteral("@RU:%1@").arg(QLatin1String(t.key)), escaped(source, xml));
        text.replace(QStringLiteral("@EN:%1@").arg(QLatin1String(t.key)), escaped(translated, xml));
    }
    // This has to follow the loop, when known markers are gone: @EN:TITLE@ would still be here, as
    // the table has no TITLE, and is reported.
    const QRegularExpression left(QStringLiteral("@(RU|EN):[A-Z_0-9]+@"));
    if (const QRegularExpressionMatch m = left.match(text); m.hasMatch()) {
        std::fprintf(stderr, "packagetexts: %s names no text of ours: %s\n", argv[2],
                     qPrintable(m.captured()));
        return 1;
    }
    // QSaveFile replaces the target only in commit(), so a failed write leaves the old file in
    // place.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "packagetexts: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
