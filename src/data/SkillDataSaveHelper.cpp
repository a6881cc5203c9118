/*
 * Turns a skill record into token text and writes it under the asset root, named by its id. The
 * text is complete in memory before the file write starts. Reader and writer share
 * skillfile::Transfer, which keeps their token order the same.
 */
#include "data/SkillDataSaveHelper.h"

#include "data/SkillResourceModel.h"
#include "data/StringBuffer.h"
#include "data/TokenWriter.h"
#include "data/fileWrite.h"
#include "data/skillFileTokens.h"

bool SkillDataSaveHelper::SaveSkillData(const SkillResourceModel &skillModel, const std::filesystem::path &assetRoot) {
    return WriteFileReplacing(assetRoot / "skill" / (std::to_string(skillModel.skillID) + ".txt"),
                              SaveClientData(skillModel));
}

std::string SkillDataSaveHelper::SaveClientData(const SkillResourceModel &skillModel) {
    StringBuffer sb;
    TokenWriter writer(sb);
    skillfile::Transfer(writer, skillModel);
    return sb.GetData();
}
