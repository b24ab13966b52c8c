// Every seed and every finding of the fuzz targets, run through the same properties in the
// ordinary build, so that what a fuzzer once found stays fixed without clang.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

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

}  // namespace
