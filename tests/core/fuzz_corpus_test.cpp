// Every seed and every finding of the fuzz targets, run through the same properties in the
// ordinary build, so that what a fuzzer once found stays fixed without clang.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/analysis/loadcapacity.h"
#include "printers.h"
#include "properties.h"

using namespace tarvelo;

namespace {

struct CorpusFile {
    QString path;
    bool resultFile;
};

void PrintTo(const CorpusFile& file, std::ostream* os) {
    *os << file.path.toStdString();
}

std::vector<CorpusFile> FilesUnder(const char* kind, bool resultFile) {
    std::vector<CorpusFile> files;
    for (const char* folder : {"corpus", "regressions"}) {
        const QDir dir(QStringLiteral(TARVELO_FUZZ_DIR "/%1/%2").arg(folder, kind));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            files.push_back({dir.filePath(name), resultFile});
    }
    return files;
}

std::vector<CorpusFile> AllFiles() {
    std::vector<CorpusFile> files = FilesUnder("input_file", false);
    for (const CorpusFile& f : FilesUnder("result_file", true)) files.push_back(f);
    return files;
}

std::string TestName(const testing::TestParamInfo<CorpusFile>& info) {
    const QFileInfo file(info.param.path);
    QString name = file.dir().dirName() + u'_' + file.dir().path().section(u'/', -2, -2) + u'_' +
                   file.completeBaseName();
    for (QChar& c : name) {
        if (!c.isLetterOrNumber()) c = u'_';
    }
    return name.toStdString();
}

class FuzzCorpusTest : public testing::TestWithParam<CorpusFile> {};

TEST_P(FuzzCorpusTest, KeepsEveryProperty) {
    QFile file(GetParam().path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QStringList problems =
        GetParam().resultFile ? fuzz::CheckResultFile(bytes) : fuzz::CheckInputFile(bytes);
    EXPECT_EQ(problems, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzCorpusTest, testing::ValuesIn(AllFiles()), TestName);

// The seed corpora are there and the properties can fail.
TEST(FuzzProperties, SeedsExistAndABrokenFileIsNoticed) {
    EXPECT_GE(FilesUnder("input_file", false).size(), 5u);
    EXPECT_GE(FilesUnder("result_file", true).size(), 5u);
    // A printed output that reports a problem is passed on, named by where it was.
    const QStringList problems = fuzz::CheckResultFile(
        "\"1\"", [](const fuzz::Printed&) { return QStringList{QStringLiteral("bad")}; });
    EXPECT_EQ(problems, QStringList{QStringLiteral("viewer: bad")});
}

// The load check keeps its promise over the accepted ranges: every specified pressure in
// steps of 5 kPa, the tyre before at the ends and the middle of the table, every tyre after.
TEST(FuzzProperties, LoadCheckKeepsItsPromiseOverTheRanges) {
    int checked = 0;
    for (int pressure = kLowestPressureKpa; pressure <= kHighestPressureKpa; pressure += 5) {
        for (int before : {kLowestLoadIndex, 91, kHighestLoadIndex}) {
            for (int after = kLowestLoadIndex; after <= kHighestLoadIndex; ++after) {
                for (TyreStandard beforeStandard : kTyreStandards) {
                    for (TyreStandard afterStandard : kTyreStandards) {
                        LoadValues load;
                        load.front = {pressure, {before, beforeStandard}, {after, afterStandard}};
                        const QStringList problems = fuzz::CheckLoadValues(load);
                        ASSERT_EQ(problems, QStringList());
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 61 * 3 * 61 * 9);
}

}  // namespace
