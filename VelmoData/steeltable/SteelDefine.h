#pragma once
// Member classes: class name, the material kind it is made of ("ALL" for
// any) and its default material.

#include <mfc/Afx.h>

enum STLDEF_DATA_ID : long { STLDEF_CLASS = 0, STLDEF_VARNAME = 1, STLDEF_SYMBOL = 2 };

class CSteelDefineData : public CObject {
 public:
	CSteelDefineData();
	~CSteelDefineData() override;
	// The class and the default material; the kind is not stored.
	void Serialize(CArchive& ar) override;

	CString m_sClass;
	CString m_sVarName;
	CString m_sSymbol;
};

class CSteelDefine {
 public:
	CSteelDefine();
	virtual ~CSteelDefine();
	CSteelDefine(const CSteelDefine&) = delete;
	CSteelDefine& operator=(const CSteelDefine&) = delete;

	void SetDataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_DefineArr.GetSize()); }
	CString GetStringData(long nIndex, STLDEF_DATA_ID id) const;

	CSteelDefineData* GetRow(long nIndex) const { return static_cast<CSteelDefineData*>(m_DefineArr.GetAt(nIndex)); }
	CString GetClass(long nIndex) const { return GetRow(nIndex)->m_sClass; }
	CString GetVarName(long nIndex) const { return GetRow(nIndex)->m_sVarName; }
	CString GetSymbol(long nIndex) const { return GetRow(nIndex)->m_sSymbol; }

 private:
	CObArray m_DefineArr;
};
