/*
 * Checks that the translation modules of six languages cover the texts the program shows.
 * FormTexts parses the .ui forms into context, source and disambiguation, and the first test looks
 * up each of them, and each string table entry, in every compiled module. The second test scans
 * the .ts sources for unfinished entries, and the third installs one module at a time to check
 * plural forms. The forms, modules and sources are found through the directory macros
 * TRV_FORMS_DIR, TRV_BIN_DIR and TRV_TS_DIR.
 */
#include "base/StringTable.h"
#include "tests/support/GuiTestApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct FormText {
    QString context; // the form's class, as the generated code passes it
    QString source;
    QString disambiguation;
};

// Every text of a form that its generated code translates.
std::vector<FormText> FormTexts(const QString& file) {
    QFile form(file);
    // EXPECT and not ASSERT, because an ASSERT returns without a value and this function has to
    // return its vector.
    EXPECT_TRUE(form.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader xml(&form);
    std::vector<FormText> texts;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Only the first class element names the form; custom widgets have class elements of their
        // own further down, which must not replace the context.
        if (xml.name() == u"class" && context.isEmpty()) {
            context = xml.readElementText();
        } else if (xml.name() == u"string") {
            // The attributes have to be read before readElementText(), which moves the reader on
            // to the end tag.
            const bool untranslated = xml.attributes().value("notr") == u"true";
            const QString disambiguation = xml.attributes().value("comment").toString();
            const QString text = xml.readElementText();
            if (!untranslated && !text.isEmpty())
                texts.push_back({context, text, disambiguation});
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken form would just
    // contribute fewer texts.
    EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

TEST(TranslationsTest, EveryModuleTranslatesEveryStringAndFormText) {
    std::vector<FormText> formTexts;
    const QDir forms(TRV_FORMS_DIR);
    for (const QString& name : forms.entryList({"*.ui"}, QDir::Files)) {
        const auto texts = FormTexts(forms.filePath(name));
        formTexts.insert(formTexts.end(), texts.begin(), texts.end());
    }
    // With no texts collected, for instance from a wrong folder, the loop over them below would
    // pass without checking anything.
    ASSERT_FALSE(formTexts.empty());

    for (const char* code : {"ENU", "PTB", "CSY", "ESN", "DEU", "FRA"}) {
        QTranslator module;
        ASSERT_TRUE(module.load(QStringLiteral(TRV_BIN_DIR "/TRV2004.") + code)) << code;
        const auto translated = [&module](const QByteArray& context, const QByteArray& source,
                                          const QByteArray& disambiguation) {
            // The module is asked directly, without being installed, so no other translator can
            // answer for it; an empty result means it has no such text.
            return !module
                        .translate(context, source,
                                   disambiguation.isEmpty() ? nullptr : disambiguation.data())
                        .isEmpty();
        };
        // The id in decimal is the disambiguation, so equal Italian texts under different ids are
        // looked up separately.
        for (const StringTableEntry& entry : StringTableEntries())
            EXPECT_TRUE(translated("StringTable", entry.italian, QByteArray::number(entry.id)))
                << "TRV2004." << code << " lacks string " << entry.id << " \"" << entry.italian << "\"";
        for (const FormText& text : formTexts)
            EXPECT_TRUE(translated(text.context.toUtf8(), text.source.toUtf8(), text.disambiguation.toUtf8()))
                << "TRV2004." << code << " lacks " << text.context.toStdString() << " \""
                << text.source.toStdString() << "\"";
    }
}

// The windows' own texts (tr()) and the key names are found only in the .ts files: none may stay unfinished.
TEST(TranslationsTest, NoTextOfAnyModuleSourceIsUnfinished) {
    // This list is separate from the one in the first test: a new language is covered by both only
    // when added to both.
    for (const char* code : {"ENU", "PTB", "CSY", "ESN", "DEU", "FRA"}) {
        QFile source(QStringLiteral(TRV_TS_DIR "/TRV2004_") + code + QStringLiteral(".ts"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << code;
        QXmlStreamReader xml(&source);
        QString text;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"source") {
                // Kept for the failure message, since the source comes before its translation in
                // each message.
                text = xml.readElementText();
            } else if (xml.name() == u"translation") {
                EXPECT_NE(xml.attributes().value("type"), u"unfinished")
                    << code << " \"" << text.toStdString() << "\"";
            }
        }
        EXPECT_FALSE(xml.hasError()) << code;
    }
}

// A count takes the plural form of its language; Czech has three.
TEST(TranslationsTest, CountsTakeThePluralFormsOfTheLanguage) {
    const struct {
        const char* code;
        int count;
        const char* shown;
    } cases[] = {
        {"ENU", 1, "1 file"},     {"ENU", 8, "8 files"},   {"DEU", 1, "1 Datei"},    {"DEU", 2, "2 Dateien"},
        {"CSY", 1, "1 soubor"},   {"CSY", 3, "3 soubory"}, {"CSY", 8, "8 souborů"},  {"ESN", 1, "1 archivo"},
        {"PTB", 2, "2 arquivos"}, {"FRA", 1, "1 fichier"}, {"FRA", 5, "5 fichiers"},
    };
    for (const auto& c : cases) {
        QTranslator module;
        ASSERT_TRUE(module.load(QStringLiteral(TRV_BIN_DIR "/TRV2004.") + c.code)) << c.code;
        // QCoreApplication::translate() asks only installed translators; it then puts the count in
        // place of %n, so CSY with 3 gives "3 soubory".
        QCoreApplication::installTranslator(&module);
        EXPECT_EQ(QCoreApplication::translate("TOpenFileDlg", "%n file",
                                              "the status bar's count of the folders and files listed",
                                              c.count)
                      .toStdString(),
                  c.shown);
        // Removed so that neither the next language nor the Italian check after the loop is
        // answered by this module.
        QCoreApplication::removeTranslator(&module);
    }
    // Italian, the program's own language, says "file" for one and for many.
    EXPECT_EQ(QCoreApplication::translate("TOpenFileDlg", "%n file",
                                          "the status bar's count of the folders and files listed", 8)
                  .toStdString(),
              "8 file");
}

} // namespace
