/*
 * Pins down how rates are stored, as 24-byte binary records and as lines of tab-separated text,
 * and which values both accept. Records are first encoded, decoded and judged in memory; the
 * fixture then writes bytes into a temporary folder, so that reading can be tried on short,
 * damaged and missing files. The text tests go from table to records and back, and look at the
 * line number and wording of errors. The last test joins the two forms: the binary file must equal
 * the table's records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PaymentFiles.h"
#include "payment/RateText.h"

namespace {

using payment::RateRecord;
using payment::RecordFault;
using payment::RecordRead;

class RateFileTest : public ::testing::Test {
 protected:
  // The folder carries the running test's name, so tests of this fixture can run side by side.
  // Removing it first clears what an aborted run left behind.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("ecofee-rates-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string file_(const std::string& bytes) {
    const auto path = folder_ / "cena.dat";
    payment_test::writeBytes(path, bytes);
    return path.string();
  }
  std::filesystem::path folder_;
};

TEST(RateRecord, IsLittleEndianTwoIntegersAndTwoDoubles) {
  const std::string bytes = payment::encodeRecord(RateRecord{258, 3, 1.0, -0.0});
  // The length is given because the bytes contain zeros: without it the string would end after the
  // first two. 258 is 0x0102, so its low byte 02 comes first; -0.0 has the sign bit alone, the 80
  // at the end.
  const std::string expected(
      "\x02\x01\x00\x00\x03\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\xF0\x3F"
      "\x00\x00\x00\x00\x00\x00\x00\x80",
      24);
  EXPECT_EQ(bytes, expected);
  const RateRecord back =
      payment::decodeRecord(reinterpret_cast<const unsigned char*>(bytes.data()));
  EXPECT_EQ(back.index, 258);
  EXPECT_EQ(back.category, 3);
  EXPECT_EQ(back.rate1, 1.0);
  EXPECT_TRUE(std::signbit(back.rate2));
  EXPECT_EQ(payment::decodeRecord(reinterpret_cast<const unsigned char*>(
                                      payment::encodeRecord(RateRecord{-1, -7, 0, 0}).data()))
                .category,
            -7);
}

struct Judged {
  RateRecord record;
  RecordFault fault;
};

class RecordCheck : public ::testing::TestWithParam<Judged> {};

TEST_P(RecordCheck, JudgesTheRecord) {
  EXPECT_EQ(payment::checkRecord(GetParam().record), GetParam().fault);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Index 0 to 128 and category 0 to 7 are accepted, tried at both ends and one step outside. Rates
// must be finite and not negative; -0.0 passes because it is not less than zero. Each refused
// record has a single bad field, so the order of the checks is left open.
INSTANTIATE_TEST_SUITE_P(Records, RecordCheck,
                         ::testing::Values(Judged{{0, 0, 0, 0}, RecordFault::None},
                                           Judged{{128, 7, 1e9, 1e9}, RecordFault::None},
                                           Judged{{5, 0, -0.0, 0}, RecordFault::None},
                                           Judged{{5, -1, 1, 1}, RecordFault::Category},
                                           Judged{{5, 8, 1, 1}, RecordFault::Category},
                                           Judged{{-1, 0, 1, 1}, RecordFault::Index},
                                           Judged{{129, 0, 1, 1}, RecordFault::Index},
                                           Judged{{5, 0, -1, 1}, RecordFault::Rate},
                                           Judged{{5, 3, 1, -0.5}, RecordFault::Rate},
                                           Judged{{5, 0, kInf, 0}, RecordFault::Rate},
                                           Judged{{5, 0, 0, kNaN}, RecordFault::Rate}));

TEST_F(RateFileTest, ReadsWholeRecordsAndIgnoresAShortTail) {
  const std::vector<RateRecord> records = {{0, 0, 35, 0}, {97, 1, 366, 0}, {63, 6, 248.4, 248.4}};
  // Three records make 72 bytes, so this 77-byte file ends in 5 that cannot form a fourth. They
  // are counted, not treated as damage.
  const RecordRead read = payment::readRecords(file_(payment_test::recordBytes(records) + "12345"));
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.records, records);
  EXPECT_EQ(read.trailingBytes, 5u);
}

TEST_F(RateFileTest, KeepsTheRecordsBeforeADamagedOne) {
  // Category 9 stops the reading at the third record: the two before it are kept, the valid fourth
  // is not picked up.
  const RecordRead read = payment::readRecords(
      file_(payment_test::recordBytes({{0, 0, 35, 0}, {1, 0, 21, 0}, {2, 9, 5, 0}, {3, 0, 7, 0}})));
  EXPECT_EQ(read.status, RecordRead::Status::Damaged);
  EXPECT_EQ(read.fault, RecordFault::Category);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[1].index, 1);
}

TEST_F(RateFileTest, MissingOrUnreadableFilesAreFailures) {
  EXPECT_EQ(payment::readRecords((folder_ / "cena.dat").string()).status,
            RecordRead::Status::CannotOpen);
  std::filesystem::create_directory(folder_ / "cena.dat");
  // On some systems a directory can be opened as a stream and fails at the first read, so the
  // exact status is left open here.
  EXPECT_FALSE(payment::readRecords((folder_ / "cena.dat").string()).ok());
}

TEST_F(RateFileTest, KeepsEveryRecordOfACrowdedCategory) {
  std::vector<RateRecord> records;
  // Indices repeat after 129 records (k = 0, 129 and 258 all give index 0), so merging duplicates
  // would show in the size. The rate equals k and so reveals the order.
  for (int k = 0; k < 300; ++k) records.push_back({k % 129, 0, static_cast<double>(k), 0});
  const RecordRead read = payment::readRecords(file_(payment_test::recordBytes(records)));
  ASSERT_TRUE(read.ok());
  payment::RateTable table;
  for (const auto& r : read.records) table.append(r);
  ASSERT_EQ(table.category(0).size(), 300u);
  EXPECT_EQ(table.category(0)[299].rate1, 299);
}

TEST(RateText, TableAndRecordsGoBothWays) {
  const std::string table = std::string(payment::kRateTableHeader) +
                            "\n"
                            "3\tБензапирен\t0\t2049801\t0\tdecree\r\n"
                            "\n"
                            "96\tСжатый природный газ\t2\t0.0007\t0\t\n"
                            "63\tТБО\t6\t248.4\t248.4\tпаспорт отхода\n";
  const std::vector<RateRecord> records = payment::ratesFromText(table);
  const std::vector<RateRecord> expected = {
      {3, 0, 2049801, 0}, {96, 2, 0.0007, 0}, {63, 6, 248.4, 248.4}};
  EXPECT_EQ(records, expected);
  // Records hold neither the name nor the sixth field, so names are found again from the index and
  // the sixth field is written empty.
  const std::string written = payment::ratesToText(records);
  EXPECT_EQ(written, std::string(payment::kRateTableHeader) +
                         "\n"
                         "3\tБензапирен\t0\t2049801\t0\t\n"
                         "96\tСжатый природный газ\t2\t0.0007\t0\t\n"
                         "63\tТБО\t6\t248.4\t248.4\t\n");
  EXPECT_EQ(payment::ratesFromText(written), records);
}

TEST(RateText, ExactRatesSurviveTheText) {
  // 0.1 + 0.2 is 0.30000000000000004, which shorter output would turn into 0.3; 5e-324 is the
  // smallest positive double.
  const std::vector<RateRecord> records = {{0, 0, 0.1 + 0.2, 1.0 / 3}, {1, 0, 5e-324, 1e300}};
  EXPECT_EQ(payment::ratesFromText(payment::ratesToText(records)), records);
}

struct BadLine {
  const char* body;  // the second line of the table
  const char* words;
};

class RateTextErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(RateTextErrors, NameTheLine) {
  const std::string table = std::string(payment::kRateTableHeader) + "\n" +
                            "0\tОксид азота\t0\t35\t0\t\n" + GetParam().body + "\n";
  try {
    payment::ratesFromText(table);
    FAIL() << "accepted: " << GetParam().body;
  } catch (const payment::RateTextError& e) {
    EXPECT_EQ(e.line(), 3);
    EXPECT_NE(std::string(e.what()).find(GetParam().words), std::string::npos) << e.what();
  }
}

// Text that is no number is reported with its column name (index, rate1, rate2), a value out of
// range with a Russian word; "inf" belongs to the latter, like -21. A name must match its index,
// and the message gives the right one. The last line lacks its closing tab and so has five fields.
INSTANTIATE_TEST_SUITE_P(Lines, RateTextErrors,
                         ::testing::Values(BadLine{"1\tОксид серы\t8\t21\t0\t", "категория"},
                                           BadLine{"129\tОксид серы\t0\t21\t0\t", "индекс"},
                                           BadLine{"-1\tОксид серы\t0\t21\t0\t", "индекс"},
                                           BadLine{"1\tОксид серы\t0\t-21\t0\t", "ставка"},
                                           BadLine{"1\tОксид серы\t0\tinf\t0\t", "ставка"},
                                           BadLine{"1\tОксид серы\t0\t21,5.1\t0\t", "rate1"},
                                           BadLine{"1\tОксид серы\t0\t21 \t0\t", "rate1"},
                                           BadLine{"1\tОксид серы\t0\t21\t\t", "rate2"},
                                           BadLine{"1\tОксид азота\t0\t21\t0\t", "Оксид серы"},
                                           BadLine{"x\tОксид серы\t0\t21\t0\t", "index"},
                                           BadLine{"1\tОксид серы\t0\t21\t0", "6 полей"}));

TEST(RateText, NeedsTheHeader) {
  EXPECT_THROW(payment::ratesFromText("0\tОксид азота\t0\t35\t0\t\n"), payment::RateTextError);
  EXPECT_THROW(payment::ratesFromText(""), payment::RateTextError);
}

// The rate file delivered beside the program is the table's, record for record.
TEST(ShippedRates, TheRateFileIsBuiltFromTheTable) {
  const auto folder = payment_test::dataFolder();
  const std::vector<RateRecord> records =
      payment::ratesFromText(payment_test::readBytes(folder / "rates.tsv"));
  // Comparing raw bytes makes the record order and each bit of a rate count, so a cena.dat older
  // than a changed table fails here.
  EXPECT_EQ(payment_test::readBytes(payment_test::builtDataFolder() / "cena.dat"),
            payment_test::recordBytes(records));
}

}  // namespace
