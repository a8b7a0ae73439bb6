/*
 * Runs a table of counts through counted() for two nouns and checks that number and noun form
 * agree in Korean, English and Spanish.
 */
#include "ui/text/counted.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

TEST(Counted, TheNounAgreesWithItsCountInEachLanguage) {
    const struct {
        QString code;
        qint64 count;
        QString images, videos;
    } cases[] = {{"ko", 58, "58 이미지", "58 영상"},   {"ko", 1, "1 이미지", "1 영상"},
                 {"en", 99, "99 images", "99 videos"}, {"en", 1, "1 image", "1 video"},
                 {"en", 0, "0 images", "0 videos"},    {"es", 2, "2 imágenes", "2 vídeos"},
                 {"es", 1, "1 imagen", "1 vídeo"}};
    for (const auto& [code, count, images, videos] : cases) {
        // The Korean phrases are passed in whatever the language and the code picks the wording: 1
        // with "es" gives "1 imagen". Zero takes the plural in English.
        EXPECT_EQ(counted(count, "%1 이미지", "1 이미지", code), images) << code.toStdString() << count;
        EXPECT_EQ(counted(count, "%1 영상", "1 영상", code), videos) << code.toStdString() << count;
    }
}

} // namespace
} // namespace sv::test
