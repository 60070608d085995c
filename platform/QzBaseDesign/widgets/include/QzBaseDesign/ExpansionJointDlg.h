#pragma once
// The check window of the expansion-joint design: a modal window that
// shows the joint records (support, model, gaps, movement, expansion
// lengths) and each joint's check text.

#include <mfcwnd/Dialog.h>

class CDesignExpansionJoint;

class CExpansionJointDlg : public CDialog
{
public:
	enum { IDD = 12270 };

	explicit CExpansionJointDlg(CWnd* pParent = nullptr);
	// The object shown; nIndex -1 shows every joint.
	void SetExpansionJoint(CDesignExpansionJoint* pJoint, long nIndex);
	// The text the window shows.
	CString MakeText() const;

protected:
	BOOL OnInitDialog() override;

private:
	CDesignExpansionJoint* m_pJoint = nullptr;
	long m_nIndex = -1;
};
