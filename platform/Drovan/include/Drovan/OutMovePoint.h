#pragma once
// The movable parts of one page: every part a sheet places registers here
// under its fixed number (the user's offsets are stored under it with the
// project), with its extent for picking.  The user's offsets survive a
// redraw; the registrations are made afresh by every drawing of the page.

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>

#include <map>
#include <vector>

class CDavaro;

struct OUT_MOVE_PART
{
	long m_nID = 0;
	CString m_sName;
	CDRect m_rtExt;  // left = least x, top = least y, right = greatest x, bottom = greatest y
};

// One move in the history: the parts moved and by how much.
struct OUT_MOVE_STEP
{
	std::vector<long> m_arrID;
	std::vector<CDPoint> m_arrDelta;
	CString m_sName;  // names of the parts moved
};

class COutMovePoint
{
public:
	// Registers a part drawn on the page (the drawing is not kept).  An id
	// may be registered more than once: every piece of one movable number (a
	// view and the title that moves with it, the rows of a split table) keeps
	// its own extent, and a click on any of them picks the number.
	void AddMPE(CDavaro* pPart, const CDRect& rtExt, long nID, const CString& sName, long nReserved1 = 0,
	            long nReserved2 = 0);
	// The user's offset of the part; (0, 0) when it was never moved.
	CDPoint GetPoint(long nID) const;
	void SetPoint(long nID, const CDPoint& pt);
	// No user offset is stored.
	BOOL IsEmpty() const { return m_mapOffset.empty(); }
	const std::map<long, CDPoint>& GetOffsets() const { return m_mapOffset; }
	// Forgets the registrations (a new drawing of the page).
	void ClearParts();
	// Clears the user's offsets and the history.
	void InitOffsets();

	const std::vector<OUT_MOVE_PART>& GetParts() const { return m_arrPart; }
	const OUT_MOVE_PART* FindPart(long nID) const;
	// The part under the point (the last registered lies on top); -1 when none.
	long HitTest(const CDPoint& pt) const;

	// Selection: a click selects, with bAdd (Shift) it adds.  -1 clears.
	void Select(long nID, BOOL bAdd);
	const std::vector<long>& GetSelection() const { return m_arrSel; }
	BOOL IsSelected(long nID) const;
	// Adds the displacement to the selected parts' offsets; FALSE when none is selected.
	BOOL MoveSelected(const CDPoint& d);
	// Aligns the selected parts' extents (commands 7001 to 7010 in order:
	// left, centre, right, top, middle, bottom, equal horizontal spacing,
	// equal vertical spacing, same width column, same height row).
	BOOL AlignSelected(long nMode);
	// Moves in the history, oldest first.
	BOOL OnUnDo();
	BOOL OnReDo();
	BOOL CanUnDo() const { return !m_arrUndo.empty(); }
	BOOL CanReDo() const { return !m_arrRedo.empty(); }
	// The history entries, oldest first: entry i of the undo list is the
	// (i+1)-th move still applied, entry i of the redo list the (i+1)-th
	// undone one counted from the earliest undone.  Their names are the
	// names of the parts moved.
	long GetUndoCount() const { return (long)m_arrUndo.size(); }
	long GetRedoCount() const { return (long)m_arrRedo.size(); }
	CString GetUndoName(long i) const;
	CString GetRedoName(long i) const;
	// "1 : <names>" lists for the move-history popups.
	CStringArray* GetUndoList(CStringArray& out) const;
	CStringArray* GetRedoList(CStringArray& out) const;

private:
	void Apply(const OUT_MOVE_STEP& step, double dSign);
	void Record(const OUT_MOVE_STEP& step);

	std::vector<OUT_MOVE_PART> m_arrPart;
	std::map<long, CDPoint> m_mapOffset;
	std::vector<long> m_arrSel;
	std::vector<OUT_MOVE_STEP> m_arrUndo;
	std::vector<OUT_MOVE_STEP> m_arrRedo;
};
