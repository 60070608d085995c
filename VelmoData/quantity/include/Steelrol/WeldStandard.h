#pragma once
// The weld quantities: one record per welded joint of the girders and
// cross beams, and the summaries by sub-assembly, weld kind and size.

#include <mfc/Collections.h>

#include <Steelrol/QuantityRun.h>
#include <Steelrol/WeldRecord.h>

#include <vector>

using CWeldRecordList = CTypedPtrList<CPtrList, CWeldRecord*>;

class CBMRecord;

class CWeldStandard : public CQuantityRun
{
public:
	explicit CWeldStandard(CDataManage* pDataManage);
	~CWeldStandard() override;

	// Size of the detail list: 0 until a weld run.
	long GetRecordCount() const;

	// Fillet size (mm) for the thicker plate of a joint.
	static double FilletSize(double dThickMax);

	CWeldRecordList m_listWeld;         // detail, m_nGroup the segment
	CWeldRecordList m_listAssemSang;    // detail by sub-assembly
	CWeldRecordList m_listAssem;        // merged on mark, member, sizes, weld
	CWeldRecordList m_listAssemTotal;   // per sub-assembly mark and weld kind
	CWeldRecordList m_listWeldType;     // by type, groove, layering, member, size
	CWeldRecordList m_listWeldThick;    // by type, groove, layering, size

protected:
	CString Run() override;

private:
	void SwapIn(std::vector<CWeldRecord> detail);
};
