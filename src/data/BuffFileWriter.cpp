/*
 * Turns a buff record into token text in memory, then hands the whole text to the file writer.
 */
#include "data/BuffFileWriter.h"

#include "data/BaseBuffModel.h"
#include "data/StringBuffer.h"
#include "data/TokenWriter.h"
#include "data/buffFileTokens.h"
#include "data/fileWrite.h"

bool BuffFileWriter::Save(const BaseBuffModel &buffModel, const std::filesystem::path &assetRoot) {
    // The record's id alone names the file: id 12 goes to buff/12.txt under assetRoot.
    return WriteFileReplacing(assetRoot / "buff" / (std::to_string(buffModel.id) + ".txt"), ToText(buffModel));
}

std::string BuffFileWriter::ToText(const BaseBuffModel &buffModel) {
    StringBuffer sb;
    TokenWriter writer(sb);
    bufffile::Transfer(writer, buffModel);
    return sb.GetData();
}
