#pragma once
// The output dialog of the pages: the families and their pages as a check
// tree, the folder and the formats (DXF, PDF, PNG).  Accepting it draws each
// chosen page afresh and writes it (CDrawStd::OutputPages) under the
// progress dialog; files that could not be written are named at the end.

#include <Drovan/DrawStd.h>

#include <QDialog>

#include <vector>

class QCheckBox;
class QLineEdit;
class QTreeWidget;

class CPageOutputDlg : public QDialog
{
	Q_OBJECT

public:
	explicit CPageOutputDlg(CDrawStd* pStd, QWidget* parent = nullptr);

	// The pages checked, in order.
	std::vector<long> GetCheckedPages() const;
	long GetFormats() const;
	CString GetFolder() const;
	void SetFolder(const CString& s);
	void SetFormats(long nFormats);
	// Checks every page (TRUE) or none.
	void CheckAll(BOOL bOn);
	QTreeWidget* GetTree() const { return m_pTree; }
	// Writes the checked pages; returns the files written (failures in arrFailed).
	long RunOutput(CStringArray& arrFailed);

	// Shows the dialog for the manager and runs the output when accepted.
	static void Show(CDrawStd* pStd);

private:
	CDrawStd* m_pStd;
	QTreeWidget* m_pTree;
	QLineEdit* m_pFolder;
	QCheckBox* m_pDxf;
	QCheckBox* m_pPdf;
	QCheckBox* m_pPng;
};
