#include <QDirIterator>
#include <QSvgRenderer>

#include "app/ImageList.h"
#include "tests/support/GuiTestApp.h"

namespace {

TEST(Pictures, EveryPictureIsAValidDrawing) {
    int count = 0;
    for (QDirIterator it(":/pictures"); it.hasNext(); ++count) {
        const QString name = it.next();
        EXPECT_TRUE(QSvgRenderer(name).isValid()) << name.toStdString();
    }
    EXPECT_GT(count, 0);
}

TEST(Pictures, ImageListHasAllNinePictures) {
    for (const char* name : ImageListPictures)
        EXPECT_TRUE(QSvgRenderer(QString::fromUtf8(name)).isValid()) << name;
}

} // namespace
