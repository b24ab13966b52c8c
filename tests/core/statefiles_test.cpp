// Where the program keeps its own files: the folders the desktop's XDG variables name.
#include "core/files/statefiles.h"

#include <gtest/gtest.h>

#include <QDir>

#include "printers.h"

namespace {

struct FolderCase {
    const char* name;
    const char* value;     // nullptr: the variable is unset
    const char* expected;  // "~" stands for the home folder
};

class XdgBaseFolderTest : public ::testing::TestWithParam<FolderCase> {
  protected:
    void TearDown() override { qunsetenv("TARVELO_TEST_XDG"); }
};

// A relative or empty value is ignored, as the desktop's rules say.
TEST_P(XdgBaseFolderTest, TakesOnlyAnAbsoluteFolder) {
    const FolderCase& c = GetParam();
    if (c.value)
        qputenv("TARVELO_TEST_XDG", c.value);
    else
        qunsetenv("TARVELO_TEST_XDG");
    QString expected = QString::fromUtf8(c.expected);
    if (expected.startsWith(u'~')) expected = QDir::homePath() + expected.mid(1);
    EXPECT_EQ(tarvelo::XdgBaseFolder("TARVELO_TEST_XDG", u"/.config"), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, XdgBaseFolderTest,
                         ::testing::Values(FolderCase{"Absolute", "/srv/shop/config",
                                                      "/srv/shop/config"},
                                           FolderCase{"Unset", nullptr, "~/.config"},
                                           FolderCase{"Empty", "", "~/.config"},
                                           FolderCase{"Relative", "shop/config", "~/.config"},
                                           FolderCase{"DotRelative", "./config", "~/.config"}),
                         tarvelo::testing::CaseName());

}  // namespace
