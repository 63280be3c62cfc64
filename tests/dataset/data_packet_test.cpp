#include "os/temp_folder.h"
#include "platform/dataset/data_packet.h"
#include "platform/error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using dataset::FieldDef;
using dataset::FieldType;
using dataset::Row;
using ::testing::HasSubstr;

namespace {

const std::vector<FieldDef> kFields = {
    {"Codigo", FieldType::Integer, 0},
    {"Produto", FieldType::Text, 60},
    {"Valor", FieldType::Float, 0},
    {"Flag1", FieldType::Text, 3},
};

} // namespace

TEST(DataPacket, RowsReadBackAsWritten) {
    TempFolder folder;
    const std::vector<Row> rows = {
        {std::int32_t{5000012}, std::string("PNEU \"ARO\" 26 & <CÂMARA>\r\nlinha"), 0.1 + 0.2,
         std::string("SIM")},
        {std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{}},
        {std::int32_t{-2147483647 - 1}, std::string(""), -0.0, std::string("NÃO")},
    };
    dataset::writeDataPacket(folder.file("lista.xml"), kFields, rows);
    EXPECT_EQ(dataset::readDataPacket(folder.file("lista.xml"), kFields), rows);
}
