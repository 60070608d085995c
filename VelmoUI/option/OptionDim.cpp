// The dimension-line pages of the girder general and detail sheets.  Each
// tree has an upper and a lower group of the same 13 items; a group is the
// bits of one 64-bit field, rebuilt from zero on OK (bits the page does not
// show are lost).
#include "VelmoUI/option/OptionPages.h"

#include <mfcwnd/DataExchange.h>

namespace velmo_option_dim
{
struct DimItem
{
	const char* key; // without "TOP_"/"BOT_"
	// Position in the field, independent of the table's order: JOINUPPER is the fourth item but
	// bit 7. Stored fields depend on these numbers, so items may be moved but not renumbered. Bit
	// 11 has no item.
	int bit;
	const char* generalLabel;
	const char* detailLabel;
};
// clang-format off
const DimItem kItems[] = {
    {"WELDSTUD", 0, "전단 연결재", "전단 연결재"},
    {"VSTIFF", 1, "수직보강재", "수직보강재"},
    {"DIAP", 2, "가로보", "가로보"},
    {"JOINUPPER", 7, "상판&현장이음", "상판"},
    {"JOINLOWER", 8, "하판&현장이음", "하판"},
    {"JOINWEB", 9, "복부판&현장이음", "복부판"},
    {"SPLICE", 3, "현장이음", "현장이음"},
    {"FACTUPPER", 4, "상판", "상부공장이음"},
    {"FACTLOWER", 5, "하판", "하부공장이음"},
    {"FACTWEB", 6, "복부판", "복부공장이음"},
    {"BYUN", 10, "변단면 제원치수", "변단면 제원치수"},
    {"SPAN", 12, "지간구성", "지간구성"},
    {"TOTAL", 13, "전체길이", "총길이"},
};
// clang-format on
// Groups: 0 plan upper, 1 plan lower (left tree), 2 side upper, 3 side lower
// (right tree).
const char* const kGroupLabels[4] = {"평면도 상부", "평면도 하부", "측면도 상부", "측면도 하부"};
// Indexed by group. 0x2088 is bits 3, 7 and 13: SPLICE, JOINUPPER and TOTAL are on by default in
// the upper plan group.
const uint64_t kGeneralReset[4] = {0x2088, 0x10C, 0x2202, 0x1400};
const uint64_t kDetailReset[4] = {0x2418, 0x2040, 0x2043, 0};

// Groups 0 and 2 give the same keys, TOP_SPAN for one. They do not clash because the left and
// right trees have separate option stores.
CString Key(int nGroup, const DimItem& item) { return CString(nGroup % 2 == 0 ? "TOP_" : "BOT_") + item.key; }
} // namespace velmo_option_dim

using namespace velmo_option_dim;

COptionDimPage::COptionDimPage(UINT nIDD, int nIndex, long nFamily, BOOL bDetail)
    : COptionPage(nIDD, nIndex, nFamily, std::span<const COptionTreeRow>(), std::span<const COptionGridRow>(), -1),
      m_bDetail(bDetail)
{
}

COptionGeneralDim::COptionGeneralDim() : COptionDimPage(IDD, 2, kFamilyGirderGeneral, FALSE) {}
COptionDetailDim::COptionDetailDim() : COptionDimPage(IDD, 4, kFamilyGirderDetail, TRUE) {}

void COptionDimPage::DoDataExchange(CDataExchange* pDX)
{
	CPropertyPage::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_OPTION_TREE_LEFT, m_ctlTree);
	DDX_Control(pDX, IDC_OPTION_TREE_RIGHT, m_ctlTreeRight);
}

// Returns a pointer to member, so that loading and storing pick the field by the same rule. nGroup
// must be 0 to 3.
uint64_t COptionStd::*COptionDimPage::Field(int nGroup) const
{
	static uint64_t COptionStd::*const general[4] = {&COptionStd::m_dwGenDimPlanTop, &COptionStd::m_dwGenDimPlanBottom,
	                                                   &COptionStd::m_dwGenDimSideTop, &COptionStd::m_dwGenDimSideBottom};
	static uint64_t COptionStd::*const detail[4] = {&COptionStd::m_dwDetDimPlanTop, &COptionStd::m_dwDetDimPlanBottom,
	                                                  &COptionStd::m_dwDetDimSideTop, &COptionStd::m_dwDetDimSideBottom};
	return m_bDetail ? detail[nGroup] : general[nGroup];
}

uint64_t COptionDimPage::ResetValue(int nGroup) const { return m_bDetail ? kDetailReset[nGroup] : kGeneralReset[nGroup]; }

void COptionDimPage::InitOptionTree(BOOL bDefault)
{
	const COptionStd* opt = GetStore();
	CXvOptions* stores[2] = {&m_Options, &m_OptionsRight};
	CXvOptionsTreeCtrl* trees[2] = {&m_ctlTree, &m_ctlTreeRight};
	for (int t = 0; t < 2; ++t)
	{
		stores[t]->RemoveAll();
		trees[t]->SetOptionsOwner(stores[t]);
	}
	for (int t = 0; t < 2; ++t)
	{
		// Tree 0 takes groups 0 and 1, tree 1 takes 2 and 3; StoreTree makes the same split with g
		// < 2.
		for (int g = 2 * t; g < 2 * t + 2; ++g)
		{
			stores[t]->SetOptionItem(kGroupLabels[g], IDB_OPTION_HEADING, IDB_OPTION_HEADING);
			const uint64_t bits = bDefault ? ResetValue(g) : (opt->*Field(g) & 0xFFFFFFFFu);
			for (const DimItem& item : kItems)
			{
				const CString key = Key(g, item);
				// A set bit is entered as -1 and a clear one as 0; StoreTree accepts anything but
				// 0 as checked.
				stores[t]->SetOption(key, ((bits >> item.bit) & 1) ? -1 : 0);
				stores[t]->SetOptionItem(key, CString("\t") + (m_bDetail ? item.detailLabel : item.generalLabel), -1,
				                         IDB_OPTION_CHECK_ON, IDB_OPTION_CHECK_OFF, 0, 3);
			}
		}
		stores[t]->BeginTrans();
		trees[t]->Initialize(nullptr);
	}
}

// The controls are emptied before InitOptionTree clears the stores behind them. The fields of
// COptionStd keep their values until StoreTree runs.
void COptionDimPage::OnDefault()
{
	m_ctlTree.DeleteAllItems();
	m_ctlTreeRight.DeleteAllItems();
	InitOptionTree(TRUE);
}

void COptionDimPage::StoreTree()
{
	COptionStd* opt = GetStore();
	for (int g = 0; g < 4; ++g)
	{
		const CXvOptions& store = g < 2 ? m_Options : m_OptionsRight;
		// With only SPLICE and TOTAL checked, bits 3 and 13 give 0x2008. A group with nothing
		// checked stores 0.
		uint64_t bits = 0;
		for (const DimItem& item : kItems)
			if (store.GetOption(Key(g, item)) != 0)
				bits |= uint64_t(1) << item.bit;
		opt->*Field(g) = bits;
	}
}
