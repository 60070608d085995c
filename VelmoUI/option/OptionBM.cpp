// The steel material table's page: three bit sets of tables and the tables' sizes.
#include "VelmoUI/option/OptionPages.h"

namespace
{
// clang-format off
const COptionTreeRow kBMTree[] = {
    {COptionTreeRow::kHeading, nullptr, "강재집계표 구성", 0, 0, false},
    {COptionTreeRow::kBit, "BM_SANG", "상세집계표", 1, 0, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_STANDARD", "표준집계표", 1, 1, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_THICK", "강종별두께별집계표", 1, 4, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_CAR", "차량적재집계표", 1, 9, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_CARTOTAL", "차량적재총괄집계표", 1, 10, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_SECTION", "단면타입별집계표", 1, 23, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_BUJE", "부재별집계표", 1, 24, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_BUJE_TOTAL", "부재별총괄집계표", 1, 25, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_GIRDER_TOTAL", "거더별총괄집계표", 1, 28, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_SIZETYPE_TOTAL", "부재종류별총괄집계표", 1, 29, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_DEDUCTSANG", "상세별공제집계표", 1, 26, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kBit, "BM_DEDUCTBUJE", "부재별공제집계표", 1, 27, true, &COptionStd::m_dwBMSteelTables},
    {COptionTreeRow::kHeading, nullptr, "도장집계표 구성", 0, 0, false},
    {COptionTreeRow::kBit, "PAINTMAKE_SANG", "상세집계표", 1, 0, true, &COptionStd::m_dwBMPaintTables},
    {COptionTreeRow::kBit, "PAINTMAKE_SUMMARY", "총괄집계표", 1, 10, true, &COptionStd::m_dwBMPaintTables},
    {COptionTreeRow::kBit, "PAINTMAKE_BOLT", "볼트집계표", 1, 9, true, &COptionStd::m_dwBMPaintTables},
    {COptionTreeRow::kBit, "PAINTMAKE_BUJE", "부재별집계표", 1, 1, true, &COptionStd::m_dwBMPaintTables},
    {COptionTreeRow::kHeading, nullptr, "용접집계표 구성", 0, 0, false},
    {COptionTreeRow::kBit, "WELDMAKE_SANG", "상세집계표", 1, 0, true, &COptionStd::m_dwBMWeldTables},
    {COptionTreeRow::kBit, "WELDMAKE_WELDTYPE", "단면별집계표", 1, 4, true, &COptionStd::m_dwBMWeldTables},
    {COptionTreeRow::kBit, "WELDMAKE_WELDTHICK", "두께별집계표", 1, 5, true, &COptionStd::m_dwBMWeldTables},
    {COptionTreeRow::kHeading, nullptr, "출력옵션", 0, 0, false},
    {COptionTreeRow::kHeading, nullptr, "제원출력 방식", 1, 0, false},
    {COptionTreeRow::kChoice, "OUT_JEWON_TYPE", "두께,너비,길이(T-W-L)", 2, 0, true, &COptionStd::m_nBMOutJewonType},
    {COptionTreeRow::kChoice, "OUT_JEWON_TYPE", "길이,너비,두께(L-W-T)", 2, 1, false, &COptionStd::m_nBMOutJewonType},
    {COptionTreeRow::kChoice, "OUT_JEWON_TYPE", "너비,두께,길이(W-T-L)", 2, 2, false, &COptionStd::m_nBMOutJewonType},
    {COptionTreeRow::kChoice, "OUT_JEWON_TYPE", "길이,두께,너비(L-T-W)", 2, 3, false, &COptionStd::m_nBMOutJewonType},
};
const COptionGridRow kBMGrid[] = {
    {.kind = COptionGridRow::kInt, .label = "강재집계표 테이블 수", .reset = 3, .ifield = &COptionStd::m_nBMSteelTableCount, .decimals = 0},
    {.kind = COptionGridRow::kInt, .label = "강재집계표 LINE 수", .reset = 50, .ifield = &COptionStd::m_nBMSteelLineCount, .decimals = 0},
    {.kind = COptionGridRow::kInt, .label = "도장집계표 테이블 수", .reset = 2, .ifield = &COptionStd::m_nBMPaintTableCount, .decimals = 0},
    {.kind = COptionGridRow::kInt, .label = "도장집계표 LINE 수", .reset = 50, .ifield = &COptionStd::m_nBMPaintLineCount, .decimals = 0},
    {.kind = COptionGridRow::kInt, .label = "용접집계표 테이블 수", .reset = 2, .ifield = &COptionStd::m_nBMWeldTableCount, .decimals = 0},
    {.kind = COptionGridRow::kInt, .label = "용접집계표 LINE 수", .reset = 50, .ifield = &COptionStd::m_nBMWeldLineCount, .decimals = 0},
};
// clang-format on
} // namespace

COptionBMPage::COptionBMPage() : COptionPage(IDD, 9, kFamilySteelTable, kBMTree, kBMGrid, -1) {}

// The grid's defaults first, then the tree's.
void COptionBMPage::OnDefault()
{
	InitOptionGrid(TRUE);
	m_ctlTree.DeleteAllItems();
	InitOptionTree(TRUE);
}
