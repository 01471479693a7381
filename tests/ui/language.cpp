/*
 * Gives the tests the text a window should show for a Russian source, and finds Russian left over
 * in a window. A lookup by shown() goes to a table that translations() reads from the
 * TEST_TRANSLATIONS file on first use and keeps for the rest of the run, with textOf() gathering
 * the text of each entry. The search by russianIn() needs no table: it walks the widgets and tests
 * what is left of their texts, once the names are out, for Cyrillic letters.
 */
#include "language.h"

#include "ui/results/groupedheader.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

struct English {
    QString context;
    QString text;
};

// The text of a <source> or <translation>: lupdate writes a CR as <byte value="xd"/>.
QString textOf(QXmlStreamReader& xml)
{
    QString text;
    // The reader must stand on the opening tag. Its name tells the matching end tag from those of
    // nested elements, and the reader is left on that end tag.
    const QString element = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            // The leading x is dropped and the rest read as hexadecimal: "xd" becomes "d", which
            // is character 13.
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            // The plural form: the one the tests meet with more than one.
            const QString form = textOf(xml);
            // A later form replaces what was gathered before it, but an empty one does not wipe
            // out a form already found.
            if (text.isEmpty() || !form.isEmpty()) {
                text = form;
            }
        } else if (xml.isEndElement() && xml.name() == element) {
            break;
        }
    }
    return text;
}

// Keyed by the Russian source. One source may stand in several contexts, so a plain map would lose
// all but one of its translations.
const std::multimap<QString, English>& translations()
{
    // Runs once: a file that cannot be opened fails the test that asked first, and later lookups
    // find an empty table.
    static const std::multimap<QString, English> read = [] {
        std::multimap<QString, English> out;
        QFile file(QStringLiteral(TEST_TRANSLATIONS));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << TEST_TRANSLATIONS;
            return out;
        }
        QXmlStreamReader xml(&file);
        // Both carry over between elements: a context's name comes before its messages, and a
        // message's source before its translation, which completes the entry.
        QString context, source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                continue;
            }
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = textOf(xml);
            } else if (xml.name() == QLatin1String("translation")) {
                out.insert({source, {context, textOf(xml)}});
            }
        }
        return out;
    }();
    return read;
}

const QRegularExpression& cyrillic()
{
    static const QRegularExpression c(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return c;
}

} // namespace

ui::Language testLanguage()
{
    // Only the exact value "en" selects English; an unset variable or any other value means
    // Russian.
    return qgetenv("BUZILKI_TEST_LANGUAGE") == "en" ? ui::Language::English : ui::Language::Russian;
}

QString shown(const QString& russian, const char* context)
{
    if (ui::language() == ui::Language::Russian) {
        return russian;
    }
    const auto [from, to] = translations().equal_range(russian);
    QStringList found;
    for (auto it = from; it != to; ++it) {
        if (!context || it->second.context == QLatin1String(context)) {
            // The same English in two contexts is no ambiguity, so it counts once.
            if (!found.contains(it->second.text)) {
                found << it->second.text;
            }
        }
    }
    // None or several fail the test without stopping it; the caller goes on with the Russian text.
    if (found.size() != 1) {
        ADD_FAILURE() << (found.isEmpty() ? "no English for \"" : "more than one English for \"")
                      << russian.toStdString() << "\"" << (context ? " in " : "")
                      << (context ? context : "");
        return russian;
    }
    return found.front();
}

QString shown(const char* russian, const char* context)
{
    return shown(QString::fromUtf8(russian), context);
}

QStringList russianIn(QWidget* window, const QStringList& names)
{
    QStringList out;
    // Takes the text by value, since the names are cut out of its own copy before the search for
    // Cyrillic.
    auto look = [&](const QObject* where, QString text) {
        for (const QString& name : names) {
            text.remove(name);
            // A name cut short where its field is narrow.
            for (qsizetype k = name.size() - 1; k > 0; --k) {
                // For "Вася" this removes "Вас…", "Ва…" and "В…". The longest goes first: in a
                // name of repeated letters a shorter piece would match inside a longer one and
                // leave a letter behind.
                text.remove(name.left(k) + QChar(0x2026));
            }
        }
        if (text.contains(cyrillic())) {
            out << QStringLiteral("%1: %2").arg(QLatin1String(where->metaObject()->className()),
                                                text);
        }
    };
    // A std::function, because the lambda calls itself for submenus.
    std::function<void(QMenu*)> lookMenu = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            look(a, a->text());
            // An action with no tool tip of its own returns one made from its text, so one Russian
            // item can be listed twice.
            look(a, a->toolTip());
            if (a->menu()) {
                lookMenu(a->menu());
            }
        }
    };
    look(window, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren() leaves out the window itself, whose own tool tip and accessible texts count
    // too.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // Visibility is judged relative to the window, so one not shown yet can be searched as
        // well. Child windows such as dialogs are left out; they have to be passed in themselves.
        if (w != window &&
            (!w->isVisibleTo(window) || (w->isWindow() && w->windowType() != Qt::Popup))) {
            continue;
        }
        // The language's own choice names each language in its own.
        if (w->accessibleName() == QStringLiteral("Язык / Language") ||
            w->property("text").toString() == QStringLiteral("Язык / Language:")) {
            continue;
        }
        look(w, w->toolTip());
        look(w, w->accessibleName());
        look(w, w->accessibleDescription());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            look(l, l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            look(b, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            look(g, g->title());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) {
                look(c, c->itemText(i));
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            look(e, e->placeholderText()); // its text is a name, or a file's
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            look(p, p->toPlainText());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                look(list, list->item(i)->text());
                look(list, list->item(i)->toolTip());
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            // Group titles belong to the header and not to its items, so the column loop below
            // would miss them.
            if (auto* header = dynamic_cast<ui::GroupedHeader*>(table->horizontalHeader())) {
                for (const ui::GroupedHeader::Group& g : header->groups()) {
                    look(header, g.title);
                }
            }
            for (int c = 0; c < table->columnCount(); ++c) {
                // Header items and cells that were never set are null and have no text to check.
                if (QTableWidgetItem* h = table->horizontalHeaderItem(c)) {
                    look(table, h->text());
                    look(table, h->toolTip());
                    look(table, h->data(Qt::UserRole).toString());
                }
                for (int r = 0; r < table->rowCount(); ++r) {
                    if (QTableWidgetItem* item = table->item(r, c)) {
                        look(table, item->text());
                        look(table, item->toolTip());
                    }
                }
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // Closed menus are skipped as hidden widgets above, so they are reached through the
            // bar's actions.
            for (QAction* a : bar->actions()) {
                look(a, a->text());
                if (a->menu()) {
                    lookMenu(a->menu());
                }
            }
        }
    }
    return out;
}
