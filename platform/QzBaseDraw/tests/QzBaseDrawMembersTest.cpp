// The coordinate forms of the base drawing library reach the point forms
// with the other arguments unchanged; the pile's list is copied deeply.
#include <QzBaseDraw/QzBaseDrawStd.h>
#include <QzBaseDraw/QzDimension.h>

#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

namespace qzbasedraw_members_test
{
struct CALL
{
	CString sName;
	CDPoint pos;
	double a = 0, b = 0;
	int n = -1;
};
CALL g_call;
CObInsert* Record(CDavaro*, const CString& sName, CDPoint pos, double a, double b, int n)
{
	g_call = {sName, pos, a, b, n};
	return nullptr;
}

class CRecordingDim : public CDimDavaroDB
{
public:
	using CDimDavaroDB::DimBasePoint;
	using CDimDavaroDB::DimMoveTo;
	std::vector<CDPoint> m_pts;
	CString m_sText;
	double m_dWidth = 0;
	CDPoint DimMoveTo(CDPoint p, long nDan, int bSide, CString sText, double dW, int bNo, int bArrow) override
	{
		m_pts.push_back(p);
		m_sText = sText;
		m_dWidth = dW + nDan + bSide + bNo + bArrow;
		return CDimDavaroDB::DimMoveTo(p, nDan, bSide, sText, dW, bNo, bArrow);
	}
	void DimBasePoint(CDPoint p, long nDan) override
	{
		m_pts.push_back(p);
		CDimDavaroDB::DimBasePoint(p, nDan);
	}
	CDPoint Hor(double x, double y) { return DimHorMoveTo(x, y, "H", 0, 0, 0); }
};
} // namespace qzbasedraw_members_test

using namespace qzbasedraw_members_test;

TEST(QzBaseDrawMembers, CoordinateFormsForwardToThePointForms)
{
	CQzBaseDrawStd::SetInsertRoutine(&Record);
	CDavaro dom;
	EXPECT_EQ(CQzBaseDrawStd::InsertQzCadBlock(&dom, "X", 1, 2, 3, 4), nullptr);
	EXPECT_EQ(g_call.sName, "X");
	EXPECT_EQ(g_call.pos.x, 1);
	EXPECT_EQ(g_call.pos.y, 2);
	EXPECT_EQ(g_call.a, 3);
	EXPECT_EQ(g_call.b, 4);
	EXPECT_EQ(g_call.n, 0);
	CQzBaseDrawStd::SetInsertRoutine(nullptr);
	// The store lacks the block: nothing is inserted.
	EXPECT_EQ(CQzBaseDrawStd::InsertQzCadBlock(&dom, "NO_SUCH_BLOCK", 1, 2, 1, 0), nullptr);
	EXPECT_EQ(dom.GetEttCount(), 0);

	CRecordingDim dim;
	EXPECT_EQ(dim.DimMoveTo(5.0, 6.0, 1, 0, "t", 2.0, 0, 0).x, 5.0);
	ASSERT_EQ(dim.m_pts.size(), 1u);
	EXPECT_EQ(dim.m_pts[0].y, 6.0);
	EXPECT_EQ(dim.m_sText, "t");
	EXPECT_EQ(dim.m_dWidth, 3.0);
	dim.DimBasePoint(7.0, 8.0, 2);
	EXPECT_EQ(dim.m_pts.back().x, 7.0);
	EXPECT_EQ(dim.GetDimCursor().y, 8.0);
	EXPECT_EQ(dim.Hor(9, 10).y, 10);
	EXPECT_EQ(dim.DimAlignMoveTo(11, 12, 0, "", 0).x, 11);

	CDimension d;
	d.DimMoveTo(3, 4, 1.0);
	EXPECT_EQ(d.GetCursor().y, 4);
	CDimLineDavaro line;
	EXPECT_EQ(line.IsBlockDot(), 0);
	line.SetBlockDot(1);
	EXPECT_EQ(line.IsBlockDot(), 1);
}

TEST(QzBaseDrawMembers, PileListsAreCopiedDeeply)
{
	const long nBase = CDrawExPile::GetLiveValueCount();
	{
		CDrawExPile a;
		a.m_sName = "P1";
		a.AddValue(1.5);
		a.AddValue(2.5);
		CDrawExPile& self = a;
		a = self;
		EXPECT_EQ(a.GetValueCount(), 2);
		EXPECT_EQ(a.GetValue(1), 2.5);
		CDrawExPile b(a);
		EXPECT_EQ(b.GetValue(0), 1.5);
		EXPECT_EQ(CDrawExPile::GetLiveValueCount(), nBase + 4);
		CDrawExPile empty;
		empty.m_sName = "E";
		b = empty;
		EXPECT_EQ(b.GetValueCount(), 0);
		EXPECT_EQ(b.m_sName, "E");
		EXPECT_EQ(CDrawExPile::GetLiveValueCount(), nBase + 2);
	}
	EXPECT_EQ(CDrawExPile::GetLiveValueCount(), nBase);
}
