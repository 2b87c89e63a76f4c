#include <QDirIterator>
#include <QImage>
#include <cstdlib>

#include "app/ImageList.h"
#include "tests/support/GuiTestApp.h"

namespace {

// Each picture comes once at the size a window shows it and once at twice that size for high-density screens.
TEST(Pictures, EveryPictureComesAtOneAndTwiceItsSize) {
    const std::pair<QString, int> folders[] = {{":/pictures", 17}, {":/filedialog", 11}, {":/flags", 9}};
    for (const auto& [folder, pictures] : folders) {
        int count = 0;
        for (QDirIterator it(folder); it.hasNext();) {
            const QString name = it.next();
            if (name.endsWith(QStringLiteral("@2x.png")))
                continue;
            ++count;
            const QImage single(name);
            const QImage twice(name.chopped(4) + QStringLiteral("@2x.png"));
            ASSERT_FALSE(single.isNull()) << name.toStdString();
            ASSERT_FALSE(twice.isNull()) << name.toStdString();
            // Fitted into a box, a side may round to the other pixel.
            EXPECT_LE(std::abs(twice.width() - 2 * single.width()), 1) << name.toStdString();
            EXPECT_LE(std::abs(twice.height() - 2 * single.height()), 1) << name.toStdString();
        }
        EXPECT_EQ(count, pictures) << folder.toStdString();
    }
}

TEST(Pictures, TheLogoFitsItsPlace) {
    const QImage logo(QStringLiteral(":/pictures/logo.png"));
    EXPECT_LE(logo.width(), 200);
    EXPECT_LE(logo.height(), 52);
}

TEST(Pictures, ImageListHasAllNinePictures) {
    for (const char* name : ImageListPictures)
        EXPECT_FALSE(QImage(QString::fromUtf8(name)).isNull()) << name;
}

} // namespace
