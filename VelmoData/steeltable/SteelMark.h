#pragma once
// Piece mark rules: the fixed texts and parts (girder number, splice
// number, section letter or number, tags, serial, hyphen, thickness,
// length, material) of the shop marks of pieces, sections, assemblies and
// welds, with the scope and order of their serials.  Never stored: every
// program start begins with the built-in rules.

#include <mfc/Afx.h>

class CSteelMarkData : public CObject {
 public:
	static constexpr int kParts = 10;
	static constexpr int kTexts = 4;

	CSteelMarkData();
	~CSteelMarkData() override;
	CSteelMarkData(const CSteelMarkData&) = default;
	CSteelMarkData& operator=(const CSteelMarkData&) = default;
	void Serialize(CArchive& ar) override;

	long m_nPart[kParts];      // mark part codes, -1 none
	CString m_sText[kTexts];   // fixed texts
	long m_nNumber;
	long m_nSerialType;        // serial scope code, -1 none
	long m_nSrBase;            // serial order code, -1 none
};

class CSteelMark {
 public:
	enum { MARK_PIECE = 0, MARK_SECTION, MARK_ASSEMBLY, MARK_WELD, MARK_MIDASSEMBLY, MARK_BIGASSEMBLY, MARK_KINDS };

	CSteelMark();
	virtual ~CSteelMark();
	CSteelMark(const CSteelMark&) = delete;
	CSteelMark& operator=(const CSteelMark&) = delete;

	void SetDataSectionInit();
	void SetDataWeldInit();
	void RemoveAll(long nKind);
	void Serialize(CArchive& ar);

	long GetPieceSize() const { return GetListSize(MARK_PIECE); }
	long GetSectionSize() const { return GetListSize(MARK_SECTION); }
	long GetAssemblySize() const { return GetListSize(MARK_ASSEMBLY); }
	long GetWeldSize() const { return GetListSize(MARK_WELD); }
	long GetMidAssemblySize() const { return GetListSize(MARK_MIDASSEMBLY); }
	long GetBigAssemblySize() const { return GetListSize(MARK_BIGASSEMBLY); }

	static long GetShopBaseMark(CString sName);
	static long GetShopSerialType(CString sName);
	static long GetShopSrBase(CString sName);
	static CString GetShopSerialType(long nCode);
	static CString GetShopSrBase(long nCode);
	// One cell of rule nIndex of list nKind: items 0-3 the fixed texts,
	// 5-14 the names of mark parts 1-10, anything else empty.
	CString GetShopBaseMark(long nIndex, long nItem, long nKind) const;

	CSteelMarkData* GetMark(long nKind, long nIndex) const
	{
		return static_cast<CSteelMarkData*>(m_MarkArr[nKind].GetAt(nIndex));
	}

 private:
	long GetListSize(long nKind) const { return static_cast<long>(m_MarkArr[nKind].GetSize()); }
	static CString GetBaseMarkName(long nCode);
	void SerializeList(CArchive& ar, long nKind);

	CObArray m_MarkArr[MARK_KINDS];
};
