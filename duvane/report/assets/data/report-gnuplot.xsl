<?xml version="1.0" encoding="UTF-8"?>
<!-- Chart script of merged reports (data/report-gnuplot.gp): one curve of efficiency over flow rate per case. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="UTF-8"/>
  <xsl:template match="/">
    <xsl:text>set terminal pngcairo size 1200,800&#10;set output 'images/compare-efficiency.png'&#10;</xsl:text>
    <xsl:text>set xlabel 'flow rate'&#10;set ylabel 'efficiency'&#10;plot </xsl:text>
    <xsl:for-each select="//case">
      <xsl:if test="position() &gt; 1">, </xsl:if>
      <xsl:text>'-' with linespoints title '</xsl:text>
      <xsl:value-of select="translate(caseName, &quot;'&quot;, ' ')"/>
      <xsl:text>'</xsl:text>
    </xsl:for-each>
    <xsl:text>&#10;</xsl:text>
    <xsl:for-each select="//case">
      <xsl:for-each select="efficiency/speedline[1]/point">
        <xsl:value-of select="volFlowInAvg"/><xsl:text> </xsl:text><xsl:value-of select="efficiencyAvg"/><xsl:text>&#10;</xsl:text>
      </xsl:for-each>
      <xsl:text>e&#10;</xsl:text>
    </xsl:for-each>
  </xsl:template>
</xsl:stylesheet>
