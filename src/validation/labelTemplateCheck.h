#pragma once

class ContentValidator;

// The world-label templates under "UI/CameraLabel/" and the damage font must load, validate and
// carry the pieces Label3DManager needs.
void CheckLabelTemplates(ContentValidator &validator);
